// The game on the desktop.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "launcher.h"

int main(int argc, char** argv) {
    launcher::Options options;
    std::string size;
    CLI::App app("Kovalta, a touch cricket game");
    app.add_option("--user-dir", options.userDir, "Where the saves and the built-in server's data are kept");
    app.add_option("--assets", options.assetDir, "The folder that holds the asset pack");
    app.add_option("--config", options.config, "A server's client.json, in place of the built-in services")
        ->check(CLI::ExistingFile);
    app.add_option("--size", size, "The window's size in points, as WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Each side needs a digit and there must be exactly one x: "640x960" passes with
                // cross at 3, while "x960", "640x" and "640x960x2" fail. Without the npos test
                // "640" would pass too, since npos + 1 wraps to 0.
                const auto cross = text.find('x');
                const bool digits = cross != std::string::npos && cross > 0 && cross + 1 < text.size() &&
                                    text.find_first_not_of("0123456789x") == std::string::npos &&
                                    text.find('x', cross + 1) == std::string::npos;
                // CLI11 takes an empty string as acceptance and other text as the error.
                return digits ? std::string() : std::string("expected WIDTHxHEIGHT, as 640x960");
            },
            "WxH"));
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    try {
        app.parse(argc, argv);
        if (!size.empty()) {
            options.size = launcher::parseSize(size);
        }
        launcher::Game game(options);
        return game.runtime().run();
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, and exit then prints the help and returns 0. ParseError is
        // itself a std::exception, so this handler has to come first.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalta: %s\n", error.what());
        return 1;
    }
}
