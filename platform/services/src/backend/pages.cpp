// The web pages that the game opens in a browser.
#include <fmt/core.h>

#include "backend/api.h"

namespace services::backend {
namespace {

constexpr char kStyle[] =
    "body{background:#10233f;color:#fff;font:20px sans-serif;max-width:480px;margin:2em auto}"
    "h1,a{color:#ffd95a}img{max-width:100%;border-radius:16px}table{width:100%}td{padding:.3em}";

// Escapes the title, which appears twice, but inserts the body as it is: callers must escape
// whatever text they put into it.
std::string page(const std::string& title, const std::string& body) {
    return fmt::format(
        "<!doctype html><meta charset=utf-8><title>{0}</title><style>{1}</style><h1>{0}</h1>{2}",
        escapeHtml(title), kStyle, body);
}

// The id goes into the address unescaped, so it has to be one taken from the settings, as both
// callers do.
std::string banner(const Event& event) {
    return fmt::format("<img alt='' src='/events/{}/image.png'>", event.id);
}

} // namespace

std::string eventsPage(const Call& call) {
    std::string body;
    for (const Event& event : call.settings.events) {
        // Events with another status are left off this page, though eventBoardPage still shows
        // them by id.
        if (valueOf(event.fields, "EVENT_STATUS") == "6")
            body += fmt::format("<h2><a href='eventRuntimeList.html?eventId={}'>{}</a></h2>{}", event.id,
                                escapeHtml(valueOf(event.fields, "EVENT_NAME")), banner(event));
    }
    return page("Kovalta events", body + "<p>Whoever runs this server gives out the codes.");
}

std::string eventBoardPage(const Call& call) {
    const Event* event = call.settings.event(call.field("eventId"));
    require(event != nullptr, "no such event", Status::NotFound);
    std::string table = "<table><tr><td>Rank<td>Player<td>Runs";
    int rank = 0;
    // Sums an entrant's scores over all days. coalesce gives 0 to those who joined without
    // scoring, so they are listed too. Of equal sums the earlier entry comes first, and the rank
    // is just the place in the list: two players with 40 runs at the top get 1 and 2.
    for (const auto& row :
         call.database.run("SELECT name, (SELECT coalesce(sum(score), 0) FROM scores WHERE series = ?2 AND "
                           "player = entries.player) AS runs "
                           "FROM entries WHERE event = ?1 ORDER BY runs DESC, rowid LIMIT 100",
                           {event->id, eventSeries(event->id)}))
        table += fmt::format("<tr><td>{}<td>{}<td>{}", ++rank, escapeHtml(row[0]), row[1]);
    return page(valueOf(event->fields, "EVENT_NAME"), banner(*event) + table + "</table>");
}

// Shows the version from the settings, escaped like other text in a body.
std::string storePage(const Call& call) {
    return page(
        "Kovalta",
        fmt::format("<p>This server plays version {}. Ask whoever runs it for the game and its client.json.",
                    escapeHtml(valueOf(call.settings.version, "APP_VERSION"))));
}

} // namespace services::backend
