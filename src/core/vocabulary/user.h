// One player's identity as the screens show it: the local player's or the opponent's.
#pragma once

#include <string>
#include <utility>

#include "core/constants/countries.h"
#include "core/tables/records.h"

class User {
public:
    std::string userId;   // the social id when logged in, else the backend object id
    std::string name;     // the display name
    std::string objectId; // of the backend's player record
    int avatarKind = 2;

    void resetInfo();

    const std::string& getflagPath() const { return m_flagPath; }
    void setflagPath(std::string code) { m_flagPath = std::move(code); }
    int getTShirtID() const { return m_shirtId; }
    void setTShirtID(int id) { m_shirtId = id; }
    int getstadiumID() const { return m_stadiumId; }
    void setstadiumID(int id) { m_stadiumId = id; }
    const std::string& getPhotoPath() const { return m_photoPath; }
    void saveUserPhotoPath(std::string path) { m_photoPath = std::move(path); }
    const std::string& getemailID() const { return m_email; }
    void setemailID(std::string email) { m_email = std::move(email); }

    // The built-in picture of the avatar kind.
    std::string getLocalDefaultImages() const;
    static std::string genUserPicRandom();

private:
    std::string m_email;
    std::string m_photoPath;
    std::string m_flagPath = kWorldFlag;
    int m_shirtId = 0;
    int m_stadiumId = kDefaultStadiumId;
};
