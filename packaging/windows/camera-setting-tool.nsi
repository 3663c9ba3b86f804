; The installer of Camera Setting Tool for Windows x64, made by makensis (Debian: nsis) from
; the deployed folder (cmake/WindowsPackaging.cmake passes the defines below).
;
; Per-user or per-machine (NSIS' MultiUser): an administrator installs for every user in
; Program Files by default, anyone else for themselves in their own Programs folder; the
; options /AllUsers and /CurrentUser choose. A Start-menu entry with the program's icon; an
; entry in "Installed apps" whose uninstaller removes every file, folder, shortcut and
; registry value the installer made, with the installed README as its support link. /S
; installs (and uninstalls) silently.
;
; The uninstaller started as is copies itself to the temporary folder, starts that copy and
; returns at once, while the copy removes the files. Run in place (_?=, last and unquoted) it
; waits, but cannot remove itself, nor the folder: a running program's file stays, and NSIS
; keeps its own open without sharing its deletion, so it cannot even move. So
; QuietUninstallString is cmd (the one waiter that is not in the folder) making that copy
; itself and waiting for it: copy uninstall.exe to the temporary folder, then run the copy
; with _?= (cmd waits for a program that it runs for /c), whose status is cmd's. No operator
; but &&, so that cmd /c or a batch line running the whole string does the same. The copy
; asks to be deleted at the next restart (where Windows lets it: an administrator's), and the
; next quiet uninstall replaces it.
;
; Defines: VERSION, VERSION4 (four numbers), OUTFILE, ICON, FILES and UNFILES (the File and
; Delete lines of the deployed files, from cmake/WindowsDeploy.cmake).

; A 64-bit installer for a 64-bit program: it runs where the program runs (Wine's wine64
; too, which starts no 32-bit program).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define NAME "Camera Setting Tool"
!define EXE "camera-setting-tool.exe"
!define README "README.txt"
!define QUIET_COPY "camera-setting-tool-uninstall.exe"
!define PUBLISHER "Camera Setting Tool developers"
!define SETTINGS_KEY "Software\Camera Setting Tool"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CameraSettingTool"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; An update installs the way the last installation did, where it did.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include WordFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}, MIT licence"

Function .onInit
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Install"
    !include "${FILES}"
    SetOutPath "$INSTDIR" ; the shortcut's working folder
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    ; In the unquoted _?= part, ^ and & are cmd's own (no other character of them is in a path).
    ${WordReplace} "$INSTDIR" "^" "^^" "+" $0
    ${WordReplace} "$0" "&" "^&" "+" $0
    StrCpy $1 "%TEMP%\${QUIET_COPY}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$SYSDIR\cmd.exe" /d /c copy /b /y "$INSTDIR\uninstall.exe" "$1" >nul && "$1" /$MultiUser.InstallMode /S _?=$0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "$INSTDIR\${README}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\${README}"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_SIZE_KB}
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    StrCmp $EXEFILE "${QUIET_COPY}" 0 +2 ; QuietUninstallString's copy
        Delete /REBOOTOK "$EXEPATH"
    RMDir "$INSTDIR" ; only when empty: files the user put there stay

    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegValue SHCTX "${SETTINGS_KEY}" "InstallMode"
    DeleteRegValue SHCTX "${SETTINGS_KEY}" "InstallLocation"
    DeleteRegKey /IfEmpty SHCTX "${SETTINGS_KEY}"
SectionEnd
