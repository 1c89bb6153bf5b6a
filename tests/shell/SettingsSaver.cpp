// Saves a full settings file (100 movies of 100 bookmarks each) over and over, each time with the
// next generation number, until it is killed. Prints "saved" after the first save.
//
//   settings_saver PATH
#include <QCoreApplication>
#include <cstdio>

#include "player/settings/SettingsFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 64;
    lumora::SettingsEnvironment environment;
    environment.ProgramDir = QStringLiteral("/opt/lumora/");
    lumora::LumoraSettings settings;
    lumora::SetDefaultSettings(settings, environment);
    settings.SettingsPath = QString::fromLocal8Bit(argv[1]);
    settings.MovieCount = lumora::kMovieCapacity;
    for (int m = 1; m <= lumora::kMovieCapacity; ++m) {
        lumora::MovieRecord& record = settings.Movies[static_cast<size_t>(m)];
        record.Movie = QStringLiteral("Movie %1").arg(m);
        record.ID = QStringLiteral("MOVIE_%1").arg(m);
        record.BookmarkCount = lumora::kBookmarkCapacity;
        for (int b = 1; b <= lumora::kBookmarkCapacity; ++b) {
            record.BookmarkPosition[static_cast<size_t>(b)] = b * 1000;
            record.BookmarkTitle[static_cast<size_t>(b)] =
                QStringLiteral("Bookmark number %1").arg(b);
        }
    }
    for (int generation = 1;; ++generation) {
        settings.MoviePath = QStringLiteral("/generation/%1.lum").arg(generation);
        if (!lumora::SaveSettings(settings, environment).Saved) return 1;
        if (generation == 1) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}
