/*
 * Page moves skip the pages of features not chosen on page 3, using Chosen. ButtonsOnPage sets
 * BACK, NEXT and FINISH by page number.
 */
#include "authoring/wizard/WizardFlow.h"

namespace lumora {
namespace {

// Pages outside 4 to 8 always count as chosen.
bool Chosen(int page, const WizardFeatures& features) {
    switch (page) {
        case kChaptersPage:
            return features.Chapters;
        case kSpecialsPage:
            return features.Specials;
        case kLanguagesPage:
            return features.Languages;
        case kSubtitlesPage:
            return features.Subtitles;
        case kMenuPage:
            return features.Menu;
        default:
            return true;
    }
}

}  // namespace

int NextPage(int page, const WizardFeatures& features) {
    if (page < kWelcomePage || page >= kFinishPage) return page;
    // With only Subtitles chosen, NEXT from page 3 goes to 7; with nothing chosen, it goes to 9.
    int next = page + 1;
    while (next < kFinishPage && !Chosen(next, features)) ++next;
    return next;
}

int BackPage(int page, const WizardFeatures& features) {
    if (page <= kWelcomePage || page > kFinishPage) return page;
    // BACK never goes below page 3, so from 9 with nothing chosen it lands on 3.
    int back = page - 1;
    while (back > kFeaturesPage && !Chosen(back, features)) --back;
    return back;
}

WizardButtons ButtonsOnPage(int page) {
    return {page > kWelcomePage, page < kFinishPage,
            page == kFinishPage || page == kPageWizardPage};
}

}  // namespace lumora
