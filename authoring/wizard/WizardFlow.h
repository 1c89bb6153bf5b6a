// Which page of the description wizard NEXT and BACK lead to, by the features the author chose,
// and which of the wizard's buttons each page enables.
#pragma once

namespace lumora {

// The wizard's pages: 0 welcome, 1 [MAIN], 2 [MOVIE], 3 features, 4 chapters, 5 specials,
// 6 languages, 7 subtitles, 8 menu, 9 the end; 10 and 11 hold the page and selection wizards.
inline constexpr int kWelcomePage = 0;
inline constexpr int kMainPage = 1;
inline constexpr int kMoviePage = 2;
inline constexpr int kFeaturesPage = 3;
inline constexpr int kChaptersPage = 4;
inline constexpr int kSpecialsPage = 5;
inline constexpr int kLanguagesPage = 6;
inline constexpr int kSubtitlesPage = 7;
inline constexpr int kMenuPage = 8;
inline constexpr int kFinishPage = 9;
inline constexpr int kPageWizardPage = 10;
inline constexpr int kSelectionWizardPage = 11;
inline constexpr int kWizardPageCount = 12;

// The optional features of page 3; each one's page is shown only when it is chosen.
struct WizardFeatures {
    bool Chapters = false;
    bool Specials = false;
    bool Languages = false;
    bool Subtitles = false;
    bool Menu = false;
};

// The page after page (0 to 8) and the page before page (1 to 9); the page itself elsewhere.
int NextPage(int page, const WizardFeatures& features);
int BackPage(int page, const WizardFeatures& features);

struct WizardButtons {
    bool Back = false;
    bool Next = false;
    bool Finish = false;
};

WizardButtons ButtonsOnPage(int page);

}  // namespace lumora
