# The page and selection wizards: what they write into an editor's PAGES pane, and their panels.
add_library(discwright_pages_wizard_logic STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PagesWizardLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesWizardHelp.cpp)
target_link_libraries(discwright_pages_wizard_logic PUBLIC lumora_disc lumora_system Qt6::Core)

add_library(discwright_pages_wizard_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PagesWizardWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesWizardPagePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesWizardSelectionPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PagesWizardLauncher.cpp)
target_link_libraries(discwright_pages_wizard_ui PUBLIC discwright_pages_wizard_logic
  lumora_wizard_ui lumora_editor_ui lumora_previews_ui lumora_shell_dialogs Qt6::Widgets)
