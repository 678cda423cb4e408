/*
 * Parses one JSON text at a time and walks the array that stands under a chosen key. read() and
 * createDictFromString() replace the document and put the cursor before the first record;
 * moveNext() then steps it, and the getters read from the record it stands on. Both the count and
 * the field lookups go through records(), so a document without a usable array behaves as one with
 * no records.
 */
#include "core/tables/json_reader.h"

#include <rapidjson/document.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/util/single_instance.h"
#include "engine/diagnostics.h"
#include "engine/files.h"

struct JsonReader::Document {
    rapidjson::Document json;
    std::string key;
    std::optional<std::string> fileBuffer;

    // The records under the key, or null.
    const rapidjson::Value* records() const {
        // A valid text may have another root, such as a bare array, and RapidJSON's FindMember()
        // may only be called on an object.
        if (!json.IsObject()) {
            return nullptr;
        }
        auto member = json.FindMember(key.c_str());
        if (member == json.MemberEnd() || !member->value.IsArray()) {
            return nullptr;
        }
        return &member->value;
    }
};

JsonReader::JsonReader() : m_document(std::make_unique<Document>()) {}
// Defined here because unique_ptr needs the complete Document to delete it, and the header only
// declares that type.
JsonReader::~JsonReader() = default;

JsonReader& JsonReader::getInstance() {
    static SingleInstance<JsonReader> reader;
    return reader.get();
}

bool JsonReader::read(const std::string& name) {
    // The cursor goes back to the start with every new document, so that no walk of an earlier one offsets
    // it.
    m_cursor = -1;
    m_document->key = name;
    // Emptied before the file is read, so a missing file leaves no records rather than those of
    // the previous table.
    m_document->json.SetObject();
    m_document->fileBuffer = engine::files::read(name + ".json");
    if (!m_document->fileBuffer) {
        engine::reportProblem(name + ".json: the data table is missing");
        return false;
    }
    const std::string& bytes = *m_document->fileBuffer;
    m_document->json.Parse(bytes.data(), bytes.size());
    if (m_document->json.HasParseError()) {
        m_document->json.SetObject();
        engine::reportProblem(name + ".json: the data table is not valid JSON");
        return false;
    }
    if (!m_document->records()) {
        engine::reportProblem(name + ".json: the data table has no array named " + name);
        return false;
    }
    return true;
}

// Reports nothing on bad input; getArrayCount() is then 0, as it is for an empty array. Parsing
// copies the strings, so the text need not outlive the call.
void JsonReader::createDictFromString(std::string_view text, const std::string& key) {
    m_cursor = -1;
    m_document->key = key;
    m_document->fileBuffer.reset();
    m_document->json.Parse(text.data(), text.size());
    if (m_document->json.HasParseError()) {
        m_document->json.SetObject();
    }
}

void JsonReader::purge() {
    m_document->fileBuffer.reset();
    m_document->json.SetObject();
    m_cursor = -1;
}

int JsonReader::getArrayCount() const {
    const rapidjson::Value* records = m_document->records();
    return records ? static_cast<int>(records->Size()) : 0;
}

// With two records the cursor goes from -1 to 0, 1 and 2, returning true, true and false. It stops
// at the count, so further calls stay false.
bool JsonReader::moveNext() {
    if (m_cursor < getArrayCount()) {
        ++m_cursor;
    }
    return m_cursor < getArrayCount();
}

namespace {

// Gives null before the first moveNext(), past the end and for a record that is not an object,
// which the getters turn into the fallback. The pointer is good only until the document is
// replaced or purged.
const rapidjson::Value* fieldOf(const rapidjson::Value* records, int index, const char* field) {
    if (!records || index < 0 || index >= static_cast<int>(records->Size())) {
        return nullptr;
    }
    const rapidjson::Value& record = (*records)[static_cast<rapidjson::SizeType>(index)];
    if (!record.IsObject()) {
        return nullptr;
    }
    auto member = record.FindMember(field);
    return member == record.MemberEnd() ? nullptr : &member->value;
}

} // namespace

int JsonReader::getInt(const char* field, int fallback) const {
    const rapidjson::Value* value = fieldOf(m_document->records(), m_cursor, field);
    if (!value || !value->IsNumber()) {
        return fallback;
    }
    if (value->IsInt()) {
        return value->GetInt();
    }
    // A decimal is cut toward zero; one out of range saturates.
    double number = value->GetDouble();
    if (!std::isfinite(number)) {
        return fallback;
    }
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined: 3000000000 gives 2147483647.
    if (number >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (number <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(number);
}

float JsonReader::getFloat(const char* field, float fallback) const {
    const rapidjson::Value* value = fieldOf(m_document->records(), m_cursor, field);
    if (!value || !value->IsNumber()) {
        return fallback;
    }
    auto number = static_cast<float>(value->GetDouble());
    // A number too large for a float, such as 1e300, becomes infinite and so reads as the
    // fallback.
    return std::isfinite(number) ? number : fallback;
}

bool JsonReader::getBool(const char* field, bool fallback) const {
    const rapidjson::Value* value = fieldOf(m_document->records(), m_cursor, field);
    return value && value->IsBool() ? value->GetBool() : fallback;
}

std::string JsonReader::getString(const char* field, const std::string& fallback) const {
    return getStringVal(field, m_cursor, fallback);
}

// Takes the record's index directly, so it neither needs nor moves the cursor.
std::string JsonReader::getStringVal(const char* field, int record, const std::string& fallback) const {
    const rapidjson::Value* value = fieldOf(m_document->records(), record, field);
    if (!value || !value->IsString()) {
        return fallback;
    }
    return {value->GetString(), value->GetStringLength()};
}
