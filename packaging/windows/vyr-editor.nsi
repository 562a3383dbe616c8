; The Windows installer of VYR Editor (makensis; scripts/windows-installer
; gives the defines). A per-user install: no administrator rights, the
; programs under %LOCALAPPDATA%\Programs\VYR Editor, a Start-menu entry, the
; .vye file type under HKCU\Software\Classes and an entry in Apps & features.
; The uninstaller removes the files and keys this installer made, one by one,
; and nothing else: a player's sets and a zazir.ini beside the program stay.
;
; Neither replaces nor removes a file while the editor runs: both look for
; the mark a running editor holds and ask the player to close it first.
;
; Defines: VERSION (2.1), STAGE (the folder of the portable zip, unpacked),
; FILES and UNFILES (include files listing its files), ICON, OUTFILE, and
; WELCOME (the welcome and finish pages' picture, 164 x 314, made from the
; program's icon by scripts/windows-installer).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "VYR Editor"
!define PUBLISHER "The VYR Editor developers"
!define PROGID "VyrEditor.Set"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VYR Editor"
; The named mutex a running editor holds (desktop::RunningMarkName).
!define RUNNING_MARK "Local\VyrEditor.Running"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\VYR Editor"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "Installs ${PRODUCT} ${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Setup will install ${PRODUCT} ${VERSION} for you alone, in a folder of your own; it needs no administrator rights.$\r$\n$\r$\nYour sets and settings are not touched, and uninstalling keeps them.$\r$\n$\r$\nClick Next to continue."
!define MUI_FINISHPAGE_RUN "$INSTDIR\vyr-editor.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"

!insertmacro MUI_PAGE_WELCOME
; The GPL is no agreement to accept before using the program: the page shows
; it for the player's information, and Next goes on, as the GPL's own FAQ
; advises for installers.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT} is free software, licensed under the GNU GPL."
!define MUI_LICENSEPAGE_TEXT_TOP "For your information: the licence of ${PRODUCT}."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You may use ${PRODUCT} for any purpose without accepting anything. The GNU General Public License, version 3 or later, says what you may do when you share or change it."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE EditorClosedOnLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.EditorClosedOnLeave
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Waits until no editor runs: while one holds its mark the player is asked to
; close it. Cancel (or a silent run, which cannot ask) leaves $R9 "running",
; and the caller aborts before a file is touched: at the start the program
; ends (the installer with exit status 2), on a page the player stays on it. Files replaced
; or removed under a running editor would be left half done: the program and
; its DLLs stay, in use, while the entries that name them go.
!macro EditorClosedFunction un
Function ${un}EditorClosed
  StrCpy $R9 ""
  again:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0'
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running. Close it (File > Exit), then click Retry." /SD IDCANCEL IDRETRY again
      StrCpy $R9 "running"
    ${EndIf}
FunctionEnd
!macroend
!insertmacro EditorClosedFunction ""
!insertmacro EditorClosedFunction "un."

Function .onInit
  Call EditorClosed
  ${If} $R9 == "running"
    SetErrorLevel 2
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  Call un.EditorClosed
  ${If} $R9 == "running"
    SetErrorLevel 2
    Abort
  ${EndIf}
FunctionEnd

Function EditorClosedOnLeave
  Call EditorClosed
  ${If} $R9 == "running"
    Abort
  ${EndIf}
FunctionEnd

Function un.EditorClosedOnLeave
  Call un.EditorClosed
  ${If} $R9 == "running"
    Abort
  ${EndIf}
FunctionEnd

Section "VYR Editor"
  SetShellVarContext current
  ; An editor started since the last page.
  Call EditorClosed
  ${If} $R9 == "running"
    SetErrorLevel 2
    Abort "${PRODUCT} is running: nothing was installed."
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\vyr-editor.exe" "" "$INSTDIR\vyr-editor.exe" 0

  ; The set file type: its own class, named by .vye, with the icon and Open.
  WriteRegStr HKCU "Software\Classes\.vye" "" "${PROGID}"
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "VYR Editor set"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\vyr-editor.exe",0'
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\vyr-editor.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Apps & features.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\vyr-editor.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.EditorClosed
  ${If} $R9 == "running"
    SetErrorLevel 2
    Abort "${PRODUCT} is running: nothing was removed."
  ${EndIf}
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only folders left empty go: what a player put there stays.
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\styles"
  RMDir "$INSTDIR\translations"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; .vye is let go only while it still names this program's class.
  ReadRegStr $0 HKCU "Software\Classes\.vye" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "Software\Classes\.vye" ""
  ${EndIf}
  DeleteRegKey /ifempty HKCU "Software\Classes\.vye"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
