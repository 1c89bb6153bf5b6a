// Subtitles on the movie window, on the demo disc's English subtitles: the cue of the current
// frame is drawn at the next heartbeat, a jump back shows the cue of the new place (so do a
// rewind and the frame steps), a cue runs out at its end, dialog and colour codes colour their
// lines, and the subtitle commands choose the subtitle.
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/media/MediaControl.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/SubtitleOverlay.h"
#include "player/engine/Transport.h"
#include "player/engine/WindowZoom.h"
#include "player/subtitles/SubtitleWrap.h"
#include "tests/engine/EngineRig.h"
#include "tests/support/TempDisc.h"

using namespace lumora;
using namespace lumora::test;

namespace {

QJsonArray ShownLines(const EngineRig& rig) {
    return rig.state.Build().value("SubtitleLines").toArray();
}

QString LineText(const EngineRig& rig, int j) {
    return ShownLines(rig).at(j).toObject().value("Text").toString();
}

QString LineColour(const EngineRig& rig, int j) {
    return ShownLines(rig).at(j).toObject().value("Colour").toString();
}

// Seeks to frame and waits until the line shown first is text.
bool ShowsAfterSeek(EngineRig& rig, int frame, const QString& text) {
    rig.engine.Movie().SeekMovieFrame(frame);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QTest::qWait(20);
        if (!ShownLines(rig).isEmpty() && LineText(rig, 0) == text) return true;
    }
    return false;
}

// The first line shown, or an empty text when nothing shows.
QString FirstLine(const EngineRig& rig) {
    return ShownLines(rig).isEmpty() ? QString() : LineText(rig, 0);
}

}  // namespace

class SubtitleScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void cuesFollowThePlayAndTheSeeks() {
        auto rig = std::make_unique<EngineRig>();
        PlayDemoDisc(*rig);
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QCOMPARE(rig->disc->SubtitleCount, 2);
        QCOMPARE(rig->disc->CurrentSubtitle, 0);
        // With two subtitles the subtitle command leaves the choice to the list.
        QVERIFY(Dispatch(*rig, Command::SelectSubtitle));
        QCOMPARE(rig->disc->CurrentSubtitle, 0);
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        QCOMPARE(rig->disc->CurrentSubtitle, 1);
        QCOMPARE(rig->bar.Shown.SubtitleLabel, QString("ENG"));

        // Two speakers: each line opens with the dialog string.
        QVERIFY(ShowsAfterSeek(*rig, 340, "-Is this the green field?"));
        QCOMPARE(ShownLines(*rig).size(), 2);
        QCOMPARE(LineColour(*rig, 0), QString("#FFFFFF"));  // DColor1
        QCOMPARE(LineColour(*rig, 1), QString("#FFFF00"));  // DColor2, 0x0000FFFF
        QCOMPARE(rig->engine.Subtitles().CueIndex(), 4);

        // Back to the red room: without dialog colours the file's yellow default, and a white
        // colour code.
        rig->settings->UseDialogColor = false;
        QVERIFY(ShowsAfterSeek(*rig, 170, "Chapter 2 - the red room"));
        QCOMPARE(LineColour(*rig, 0), QString("#FFFF00"));
        QCOMPARE(LineText(*rig, 1), QString("(this second line is white)"));
        QCOMPARE(LineColour(*rig, 1), QString("#FFFFFF"));
        SubtitleOverlay& layer = rig->movie.Subtitles();
        QCOMPARE(layer.Label(1).text(), QString("Chapter 2 - the red room"));
        QVERIFY(layer.Label(1).font().italic());
        // Opaque mode: the shadows stay out of sight and the lines are inside the window.
        QVERIFY(!layer.Label(6).isVisible());
        for (int n : {1, 2}) QVERIFY(layer.rect().contains(layer.Label(n).geometry()));

        // The first cue ended at frame 125: at 130 nothing shows.
        rig->engine.Movie().SeekMovieFrame(130);
        QTRY_VERIFY_WITH_TIMEOUT(ShownLines(*rig).isEmpty(), 5000);
        QCOMPARE(rig->engine.Subtitles().CueIndex(), 2);
        QVERIFY(layer.Label(1).text().isEmpty());
        rig->engine.Modes().StopPlayback();
    }

    // Winding and the frame steps set the position directly; the cue follows every one of them.
    void everyPositionChangeFindsTheCueAgain() {
        const QString green = "-Is this the green field?";
        const QString cdEnds = "CD 1 ends at frame 611.";
        struct Case {
            const char* name;
            int pausedAt;  // cues: 335..470 green field, 500..605 CD 1 ends
            Command step;
            int stopBelow;  // a rewind is paused once the position is below this frame
            QString before, after;
        };
        const Case cases[] = {
            {"frame step back out of a cue", 335, Command::FrameReverse, 0, green, QString()},
            {"frame step back into a cue", 471, Command::FrameReverse, 0, QString(), green},
            {"rewind into an earlier cue", 560, Command::CursorLeft, 460, cdEnds, green},
        };
        auto rig = std::make_unique<EngineRig>();
        PlayDemoDisc(*rig);
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        MediaControl& video = rig->movie.MPlayer();
        for (const Case& c : cases) {
            if (video.PlayState() != MediaControl::mpPaused)
                rig->engine.Shuttle().SetPlayMode(kModePause);
            QTRY_COMPARE(video.PlayState(), MediaControl::mpPaused);
            video.SetCurrentPosition(c.pausedAt);
            QTRY_COMPARE_WITH_TIMEOUT(qRound(video.CurrentPosition()), c.pausedAt, 5000);
            rig->engine.Subtitles().SyncSubtitleCue();
            QTRY_COMPARE_WITH_TIMEOUT(FirstLine(*rig), c.before, 5000);

            QVERIFY2(Dispatch(*rig, c.step), c.name);
            if (c.stopBelow > 0) {
                QTRY_VERIFY_WITH_TIMEOUT(video.CurrentPosition() < c.stopBelow, 10000);
                rig->engine.Shuttle().SetPlayMode(kModePause);
                QVERIFY(!rig->engine.Shuttle().Winding());
            }
            QTRY_COMPARE_WITH_TIMEOUT(FirstLine(*rig), c.after, 3000);
        }
        rig->engine.Modes().StopPlayback();
    }

    // A line wider than the picture goes on in the next line inside it; of a huge line only what
    // a screen can show is laid out.
    void longLinesStayInsideThePicture() {
        const test::TempDisc dir;
        QString words;
        for (int i = 0; i < 44; ++i) words += QStringLiteral("word%1 ").arg(i % 10);
        words = words.trimmed();
        QVERIFY(words.size() > 200);
        dir.writeBytes("long.sub", "{0}{100}" + words.toLatin1() + "\r\n{101}{200}" +
                                       QByteArray(2'000'000, 'x') + "\r\n");
        const QString description =
            dir.writeBytes("LUMO.INI",
                           "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Long lines\r\nID=LongLines\r\n"
                           "[MOVIE]\r\nDirectory=" LUMORA_DEMO_DISC
                           "/MOVIE/\r\n"
                           "AVIName=LUMO_CD1.AVI\r\n[SUBTITLES]\r\nDirectory=" +
                               dir.folder().toLatin1() + "\r\n1=ENG English\r\nFile=long.sub\r\n");
        auto rig = std::make_unique<EngineRig>();
        rig->settings->FileMode = kLumoMode;
        rig->settings->MovieSource = 2;
        rig->settings->MoviePath = description;
        rig->engine.Start();
        rig->engine.Modes().PlayOrResume();
        QCOMPARE(rig->session.State, PlayerState::MainMovie);
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));

        // The lines shown, each checked to start inside the picture.
        auto shownInside = [&] {
            const int left = rig->state.Build().value("VideoArea").toArray().at(0).toInt();
            QStringList texts;
            for (const QJsonValue& line : ShownLines(*rig)) {
                texts.append(line.toObject().value("Text").toString());
                if (line.toObject().value("Left").toInt() < left) return QStringList{};
            }
            return texts;
        };
        // In the movie's own 480 pixels five lines hold the start of it; fullscreen all of it.
        rig->engine.Movie().SeekMovieFrame(10);
        QTRY_VERIFY_WITH_TIMEOUT(FirstLine(*rig).startsWith("word0"), 5000);
        QStringList texts = shownInside();
        QCOMPARE(texts.size(), 5);
        QVERIFY2(words.startsWith(texts.join(' ')), qPrintable(texts.join('/')));
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(rig->session.Fullscreen);
        QTRY_COMPARE_WITH_TIMEOUT(shownInside().join(' '), words, 5000);
        QVERIFY(shownInside().size() > 1);
        if (const QString shots = qEnvironmentVariable("LUMORA_SCREENSHOT_DIR"); !shots.isEmpty()) {
            QTest::qWait(500);
            QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/long-subtitle-line.png");
        }

        rig->engine.Movie().SeekMovieFrame(150);
        QTRY_VERIFY_WITH_TIMEOUT(FirstLine(*rig).startsWith("xxx"), 5000);
        texts = shownInside();
        QVERIFY(!texts.isEmpty() && texts.size() <= 5);
        for (const QString& text : texts) QVERIFY(text.size() <= kLaidOutLineCharacters);
        rig->engine.Modes().StopPlayback();
    }

    // A subtitle whose file is missing shows nothing and is not remembered; one that loaded is.
    void aSubtitleThatDidNotLoadIsNotRemembered() {
        const test::TempDisc dir;
        QVERIFY(QFile::copy(LUMORA_DEMO_DISC "/SUBS/english.sub", dir.path("english.sub")));
        const QString description =
            dir.writeBytes("LUMO.INI",
                           "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Subs\r\nID=Subs\r\n[MOVIE]\r\n"
                           "Directory=" LUMORA_DEMO_DISC
                           "/MOVIE/\r\nAVIName=LUMO_CD1.AVI\r\n"
                           "[SUBTITLES]\r\n1=ENG English\r\nFile=english.sub\r\n"
                           "2=GON Gone\r\nFile=gone.sub\r\n");
        const struct { int subtitle, remembered; } cases[] = {{1, 1}, {2, 0}};
        for (const auto& c : cases) {
            auto rig = std::make_unique<EngineRig>();
            rig->settings->FileMode = kLumoMode;
            rig->settings->MovieSource = 2;
            rig->settings->MoviePath = description;
            rig->engine.Modes().PlayOrResume();
            QCOMPARE(rig->session.State, PlayerState::MainMovie);
            for (int i = 0; i < c.subtitle; ++i) QVERIFY(Dispatch(*rig, Command::NextSubtitle));
            QCOMPARE(rig->disc->CurrentSubtitle, c.subtitle);
            const int movie = rig->settings->CurrentMovie;
            rig->engine.Modes().StopPlayback();
            QVERIFY(movie >= 1);
            QCOMPARE(rig->settings->Movies[static_cast<size_t>(movie)].LastSub, c.remembered);
        }
    }

    void transparentModeDrawsShadowsAndTheCommandsCycle() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->TransparentInUse = true;
        PlayDemoDisc(*rig);
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        QVERIFY(ShowsAfterSeek(*rig, 30, "Welcome to the Lumora demo disc!"));
        SubtitleOverlay& layer = rig->movie.Subtitles();
        QVERIFY(layer.Label(6).isVisible());
        QCOMPARE(layer.Label(6).text(), layer.Label(1).text());
        QCOMPARE(layer.Label(6).pos(), layer.Label(1).pos() + QPoint(2, 2));

        // 1 -> 2 shows the German cue of the same place at once after the next heartbeat.
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        QCOMPARE(rig->disc->CurrentSubtitle, 2);
        QCOMPARE(rig->bar.Shown.SubtitleLabel, QString("GER"));
        QTRY_COMPARE_WITH_TIMEOUT(LineText(*rig, 0),
                                  QString("Willkommen auf der Lumora-Demo-Disc!"), 5000);
        // 2 -> none empties the labels.
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));
        QCOMPARE(rig->disc->CurrentSubtitle, 0);
        QVERIFY(rig->bar.Shown.SubtitleLabel.isEmpty());
        QVERIFY(layer.Label(1).text().isEmpty() && !layer.Label(6).isVisible());
        QTest::qWait(200);
        QVERIFY(ShownLines(*rig).isEmpty());

        // A subtitle number no table holds (from a stored record) shows nothing and fails not.
        rig->disc->CurrentSubtitle = 7;
        rig->engine.Subtitles().SyncSubtitleCue();
        QTest::qWait(200);
        QVERIFY(ShownLines(*rig).isEmpty());
        rig->engine.Modes().StopPlayback();
    }

    void zoomCyclesAndFullscreenPutsTheLinesInTheLowerBar() {
        auto rig = std::make_unique<EngineRig>();
        rig->settings->TransparentInUse = true;
        PlayDemoDisc(*rig);
        const QSize picture(rig->movie.MPlayer().ImageSourceWidth(),
                            rig->movie.MPlayer().ImageSourceHeight());
        QCOMPARE(rig->movie.VideoAreaRect(), QRect(QPoint(0, 0), picture));
        QVERIFY(Dispatch(*rig, Command::NextSubtitle));

        // Native, double, fullscreen (the 1280 × 1024 screen holds twice the picture).
        QVERIFY(2 * picture.width() <= 1280);
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QCOMPARE(rig->movie.VideoAreaRect(), QRect(QPoint(0, 0), 2 * picture));
        QVERIFY(!rig->session.Fullscreen);
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(rig->session.Fullscreen);
        const QRect video = rig->movie.VideoAreaRect();
        QCOMPARE(video.width(), 1280);
        QCOMPARE(video.top(), (1024 - video.height()) / 2);
        QTRY_COMPARE_WITH_TIMEOUT(rig->movie.size(), QSize(1280, 1024), 5000);
        const QJsonArray area = rig->state.Build().value("VideoArea").toArray();
        QCOMPARE(area, (QJsonArray{0, video.top(), 1280, video.height()}));

        // The cue of the current frame shows in the black bar below the picture.
        QVERIFY(ShowsAfterSeek(*rig, 340, "-Is this the green field?"));
        const int top = ShownLines(*rig).at(0).toObject().value("Top").toInt();
        QVERIFY2(top >= video.bottom(), qPrintable(QString::number(top)));
        QVERIFY(rig->movie.Subtitles().Label(2).geometry().bottom() < 1024);

        // Fullscreen goes back to native size.
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(!rig->session.Fullscreen);
        QCOMPARE(rig->movie.VideoAreaRect(), QRect(QPoint(0, 0), picture));
        QVERIFY(rig->bar.Visible);

        // A stop in fullscreen leaves it.
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(Dispatch(*rig, Command::Zoom));
        QVERIFY(rig->session.Fullscreen);
        rig->engine.Modes().StopPlayback();
        QVERIFY(!rig->session.Fullscreen);
        QVERIFY(!rig->movie.isFullScreen());
    }
};

QTEST_MAIN(SubtitleScreenTest)
#include "SubtitleScreenTest.moc"
