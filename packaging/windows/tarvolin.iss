; Inno Setup 6.3 or later. Packs the folder that `cmake --install` filled
; (the program beside the Qt libraries that windeployqt copied) into one
; installer, per user and without administrator rights:
;   iscc /DStageDir=<install folder> /DAppVersion=1.0.0 packaging\windows\tarvolin.iss
; The file is UTF-8 with a byte-order mark, which Inno Setup needs for the
; Russian texts.

#ifndef StageDir
  #define StageDir "..\..\build-windows-msvc\stage"
#endif
#ifndef AppVersion
  #define AppVersion "1.0.0"
#endif
#ifndef OutputDir
  #define OutputDir "..\..\build-installer"
#endif

[Setup]
; The id ties updates and the uninstaller to this program: never change it.
AppId={{6E0F3B52-8C1D-4E57-9A63-2D5B7C41F8A9}
AppName=Tarvolin
AppVersion={#AppVersion}
AppVerName=Tarvolin {#AppVersion}
AppPublisher=Tarvolin
DefaultDirName={autopf}\Tarvolin
DisableProgramGroupPage=yes
; Per user: {autopf} is %LOCALAPPDATA%\Programs and {autoprograms} the user's
; Start menu; the user may still choose to install for all users.
PrivilegesRequired=lowest
PrivilegesRequiredOverridesAllowed=dialog
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
OutputDir={#OutputDir}
OutputBaseFilename=tarvolin-{#AppVersion}-setup
SetupIconFile=tarvolin.ico
UninstallDisplayIcon={app}\tarvolin.exe
UninstallDisplayName=Tarvolin
Compression=lzma2
SolidCompression=yes
WizardStyle=modern
ShowLanguageDialog=auto

[Languages]
Name: "ru"; MessagesFile: "compiler:Languages\Russian.isl"
Name: "en"; MessagesFile: "compiler:Default.isl"

[CustomMessages]
ru.AppComment=Справочный калькулятор для врачей интенсивной терапии
en.AppComment=Reference calculator for intensive-care physicians
ru.DesktopIcon=Создать значок на рабочем столе
en.DesktopIcon=Create a desktop shortcut

[Tasks]
Name: "desktopicon"; Description: "{cm:DesktopIcon}"; Flags: unchecked

[Files]
Source: "{#StageDir}\*"; DestDir: "{app}"; Flags: ignoreversion recursesubdirs createallsubdirs

[Icons]
Name: "{autoprograms}\Tarvolin"; Filename: "{app}\tarvolin.exe"; Comment: "{cm:AppComment}"
Name: "{autodesktop}\Tarvolin"; Filename: "{app}\tarvolin.exe"; Comment: "{cm:AppComment}"; Tasks: desktopicon

[Run]
Filename: "{app}\tarvolin.exe"; Description: "{cm:LaunchProgram,Tarvolin}"; Flags: nowait postinstall skipifsilent
