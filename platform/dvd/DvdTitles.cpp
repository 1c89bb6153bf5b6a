#include "platform/dvd/DvdTitles.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdarg>
#include <memory>

namespace lumora {
namespace {

// libdvdread talks on stderr unless given a logger.
void Quiet(void*, dvd_logger_level_t, const char*, va_list) {}
const dvd_logger_cb kQuiet{Quiet};

struct DvdCloser {
    void operator()(dvd_reader_t* dvd) const { DVDClose(dvd); }
};
struct IfoCloser {
    void operator()(ifo_handle_t* ifo) const { ifoClose(ifo); }
};
using Dvd = std::unique_ptr<dvd_reader_t, DvdCloser>;
using Ifo = std::unique_ptr<ifo_handle_t, IfoCloser>;

int Bcd(uint8_t value) { return (value >> 4) * 10 + (value & 0x0f); }

// The frame rate in the time's two high bits: 1 is 25 frames a second, 3 is 29.97 (counted as
// 30 a second, as the disc counts them).
int NominalRate(const dvd_time_t& time) { return (time.frame_u >> 6) == 1 ? 25 : 30; }

long long Frames(const dvd_time_t& time) {
    const long long seconds = Bcd(time.hour) * 3600LL + Bcd(time.minute) * 60 + Bcd(time.second);
    return seconds * NominalRate(time) + Bcd(time.frame_u & 0x3f);
}

// The folder libdvdread opens, and the title set a VTS_nn_0.IFO names (0 for all).
std::pair<QString, int> DvdFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return {info.absoluteFilePath(), 0};
    static const QRegularExpression vts(QStringLiteral("^VTS_(\\d\\d)_0\\.IFO$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = vts.match(info.fileName());
    return {info.absolutePath(), match.hasMatch() ? match.captured(1).toInt() : 0};
}

// The chapters of one title: each chapter's program's entry cell, and the cells before it.
std::optional<DvdTitle> ReadTitle(dvd_reader_t* dvd, const title_info_t& info, int number) {
    const Ifo vts(ifoOpen(dvd, info.title_set_nr));
    if (!vts || !vts->vts_ptt_srpt || !vts->vts_pgcit) return std::nullopt;
    if (info.vts_ttn < 1 || info.vts_ttn > vts->vts_ptt_srpt->nr_of_srpts) return std::nullopt;
    const ttu_t& parts = vts->vts_ptt_srpt->title[info.vts_ttn - 1];
    DvdTitle title;
    title.Number = number;
    const pgc_t* first = nullptr;
    for (int p = 0; p < parts.nr_of_ptts; ++p) {
        const ptt_info_t& part = parts.ptt[p];
        if (part.pgcn < 1 || part.pgcn > vts->vts_pgcit->nr_of_pgci_srp) break;
        const pgc_t* pgc = vts->vts_pgcit->pgci_srp[part.pgcn - 1].pgc;
        if (!pgc || !pgc->program_map || !pgc->cell_playback) break;
        if (!first) first = pgc;
        // Chapters in another program chain than the first are passed over: their cells do
        // not follow on from the first chain's.
        if (pgc != first || part.pgn < 1 || part.pgn > pgc->nr_of_programs) break;
        const int entryCell = pgc->program_map[part.pgn - 1];
        long long frames = 0;
        for (int c = 0; c + 1 < entryCell && c < pgc->nr_of_cells; ++c)
            frames += Frames(pgc->cell_playback[c].playback_time);
        title.ChapterFrames.push_back(frames);
    }
    if (!first) return std::nullopt;
    const int rate = NominalRate(first->playback_time);
    title.FrameRate = rate == 25 ? 25.0 : 30000.0 / 1001.0;
    title.Seconds = static_cast<double>(Frames(first->playback_time)) / rate;
    return title;
}

}  // namespace

DvdTitles ReadDvdTitles(const QString& path) {
    DvdTitles result;
    const auto [folder, titleSet] = DvdFolder(path);
    const Dvd dvd(DVDOpen2(nullptr, &kQuiet, QFile::encodeName(folder).constData()));
    const Ifo vmg(dvd ? ifoOpen(dvd.get(), 0) : nullptr);
    if (!vmg || !vmg->tt_srpt) {
        result.Error = QStringLiteral("%1 holds no DVD video files that can be read.")
                           .arg(QFileInfo(path).fileName());
        return result;
    }
    for (int t = 0; t < vmg->tt_srpt->nr_of_srpts; ++t) {
        const title_info_t& info = vmg->tt_srpt->title[t];
        if (titleSet != 0 && info.title_set_nr != titleSet) continue;
        if (std::optional<DvdTitle> title = ReadTitle(dvd.get(), info, t + 1))
            result.Titles.push_back(std::move(*title));
    }
    std::stable_sort(result.Titles.begin(), result.Titles.end(),
                     [](const DvdTitle& a, const DvdTitle& b) { return a.Seconds > b.Seconds; });
    if (result.Titles.empty())
        result.Error =
            QStringLiteral("%1 names no title with chapters.").arg(QFileInfo(path).fileName());
    return result;
}

}  // namespace lumora
