/*
 * Keeps coupons and player records in SQLite and reports a failure to open, prepare or step as
 * std::runtime_error. Opening a Store creates its tables, so the other methods can count on them.
 * The coupon and player methods build a Statement, bind values to its numbered parameters and step
 * it; it is finalised when it goes out of scope. Nothing here locks between threads, so callers
 * sharing one Store must take turns.
 */
#include "Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace dvservice {
namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // When preparing fails the destructor does not run, but SQLite has then left stmt_ null,
        // so there is nothing to finalise.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(int i, const std::string& v) {
        // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT
        // makes SQLite take its own copy, so the string need not outlive this call.
        sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int v) {
        sqlite3_bind_int(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, double v) {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        // If another connection still holds its lock after the two-second busy timeout, that
        // arrives here as an error code and throws.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    std::string Text(int col) const {
        // SQLite owns this buffer and may free it at the next step or finalise, so the text is
        // copied out. A NULL column reads as an empty string.
        const auto* p = sqlite3_column_text(stmt_, col);
        return p ? reinterpret_cast<const char*>(p) : "";
    }
    int Int(int col) const { return sqlite3_column_int(stmt_, col); }
    double Double(int col) const { return sqlite3_column_double(stmt_, col); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

// Only A to Z change: 'W' is 87, and 87 - 65 + 97 gives 119, which is 'w'. The bytes of multi-byte
// UTF-8 characters lie outside that range and pass through unchanged.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

Store::Store(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close, and the close is needed here because a
        // throwing constructor skips the destructor.
        const std::string error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        sqlite3_close(db_);
        throw std::runtime_error("sqlite: " + path + ": " + error);
    }
    // The admin command may write while the service runs.
    sqlite3_busy_timeout(db_, 2000);
    Exec(
        "CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, super_cash REAL NOT NULL, "
        "uses_left INTEGER NOT NULL)");
    Exec(
        "CREATE TABLE IF NOT EXISTS players (user_id TEXT PRIMARY KEY, name TEXT, url_avatar TEXT, "
        "score INTEGER, current_mine INTEGER, current_shaft INTEGER, current_continent INTEGER)");
}

Store::~Store() {
    sqlite3_close(db_);
}

void Store::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "error";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message);
    }
}

// Adding a code again overwrites its row: with 1 use left, a new add with 5 uses leaves 5, not 6.
void Store::AddCoupon(const std::string& code, double superCash, int uses) {
    Statement(db_, "INSERT OR REPLACE INTO coupons (code, super_cash, uses_left) VALUES (?1, ?2, ?3)")
        .Bind(1, LowerAscii(code))
        .Bind(2, superCash)
        .Bind(3, uses)
        .Step();
}

// The code is compared as given, so the caller must pass it in the lower case that AddCoupon
// stores.
RedeemResult Store::Redeem(const std::string& code) {
    // One statement: two requests for the last use cannot both get it.
    Statement take(db_,
                   "UPDATE coupons SET uses_left = uses_left - 1 WHERE code = ?1 AND uses_left > 0 "
                   "RETURNING super_cash");
    take.Bind(1, code);
    // A row comes back only when the update took a use. Otherwise the second query tells the two
    // refusals apart: a row with 0 uses left means used up, no row means unknown.
    if (take.Step()) return {Redemption::Accepted, take.Double(0)};
    Statement known(db_, "SELECT 1 FROM coupons WHERE code = ?1");
    known.Bind(1, code);
    return {known.Step() ? Redemption::UsedUp : Redemption::Unknown, 0};
}

// Answers 0 for a known code that is used up and -1 for one that does not exist.
int Store::UsesLeft(const std::string& code) {
    Statement s(db_, "SELECT uses_left FROM coupons WHERE code = ?1");
    s.Bind(1, code);
    return s.Step() ? s.Int(0) : -1;
}

void Store::SavePlayer(const PlayerInfo& p) {
    Statement(
        db_,
        "INSERT OR REPLACE INTO players (user_id, name, url_avatar, score, current_mine, current_shaft, "
        "current_continent) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, p.UserId)
        .Bind(2, p.Name)
        .Bind(3, p.UrlAvatar)
        .Bind(4, p.Score)
        .Bind(5, p.CurrentMine)
        .Bind(6, p.CurrentShaft)
        .Bind(7, p.CurrentContinent)
        .Step();
}

std::vector<PlayerInfo> Store::Players(const std::vector<std::string>& ids) {
    std::vector<PlayerInfo> out;
    for (const std::string& id : ids) {
        Statement s(db_,
                    "SELECT user_id, name, url_avatar, score, current_mine, current_shaft, current_continent "
                    "FROM players WHERE user_id = ?1");
        // Each id gets its own lookup, which keeps the order asked; an id given twice is answered
        // twice.
        s.Bind(1, id);
        if (!s.Step()) continue;
        PlayerInfo p;
        p.UserId = s.Text(0);
        p.Name = s.Text(1);
        p.UrlAvatar = s.Text(2);
        p.Score = s.Int(3);
        p.CurrentMine = s.Int(4);
        p.CurrentShaft = s.Int(5);
        p.CurrentContinent = s.Int(6);
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace dvservice
