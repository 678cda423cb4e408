// Walks the array of records in a data file or a JSON text: call moveNext() before reading each record.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class JsonReader {
public:
    // A reader of one's own is as good as the shared one, and cannot be disturbed.
    JsonReader();
    ~JsonReader();
    static JsonReader& getInstance();

    // Reads name + ".json" from the search paths; the records stand under the key `name`. False, and one line
    // on standard error, when the file is missing, does not parse or has no such array.
    bool read(const std::string& name);
    void createDictFromString(std::string_view text, const std::string& key);
    void purge();

    // 0 when the file is missing, does not parse, or has no such array.
    int getArrayCount() const;
    // False once past the last record.
    bool moveNext();

    // A field that is absent or of another type reads as the fallback.
    int getInt(const char* field, int fallback = 0) const;
    float getFloat(const char* field, float fallback = 0) const;
    bool getBool(const char* field, bool fallback = false) const;
    std::string getString(const char* field, const std::string& fallback = "") const;
    std::string getStringVal(const char* field, int record, const std::string& fallback = "") const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
    int m_cursor = -1;
};
