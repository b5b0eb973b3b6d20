#include "ui/screens/I_EcranClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <climits>

#include <QtCore/QEventLoop>

#include <fstream>
#include <memory>

#include "foundation/Fichier.h"
#include "foundation/Repertoire.h"
#include "link/MessagesAvecDelai.h"
#include "link/ParametresClient.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/QeLStringList.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SurveillanceArretModale.h"
#include "ui/screens/EcnParametresConnexionClient.h"
#include "ui/screens/RessourcesEcrans.h"

namespace {

constexpr int32_t cPortMinimumLibre = 49152;
constexpr int32_t cPortMaximum = 65535;
constexpr int32_t cLongueurSaisieTexte = 30;
constexpr int32_t cPortSaisieParDefaut = 49500;

void InformationPort(const Chaine& AMessage) {
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AMessage, Chaine(), GBM_Information, BM_Fermer);
}

Chaine Personnel() {
  Chaine dossier;
  if (!LireVariableEnvironnement(u"HOME", dossier)) dossier.clear();
  while (dossier.size() > 1 && dossier.back() == u'/') dossier.pop_back();
  return dossier;
}

// An XDG base folder: the variable when it holds an absolute path, else the
// default under the home folder.
Chaine DossierBase(ChaineVue AVariable, ChaineVue ADefaut) {
  Chaine dossier;
  if (LireVariableEnvironnement(AVariable, dossier) && !dossier.empty() && dossier.front() == u'/') return dossier;
  const Chaine personnel = Personnel();
  return personnel.empty() ? Chaine() : personnel + u"/" + Chaine(ADefaut);
}

// XDG_DESKTOP_DIR of user-dirs.dirs: a line XDG_DESKTOP_DIR="$HOME/..." or
// "/...", as xdg-user-dirs writes it.
Chaine DossierBureau() {
  const Chaine personnel = Personnel();
  const Chaine configuration = DossierBase(u"XDG_CONFIG_HOME", u".config");
  if (!configuration.empty()) {
    std::ifstream fichier(VersUtf8(configuration + u"/user-dirs.dirs"));
    std::string ligne;
    while (std::getline(fichier, ligne)) {
      const std::string cle = "XDG_DESKTOP_DIR=\"";
      if (ligne.rfind(cle, 0) != 0 || ligne.size() < cle.size() + 1 || ligne.back() != '"') continue;
      std::string valeur = ligne.substr(cle.size(), ligne.size() - cle.size() - 1);
      if (valeur.rfind("$HOME", 0) == 0) {
        if (personnel.empty()) break;
        valeur = VersUtf8(personnel) + valeur.substr(5);
      }
      if (!valeur.empty() && valeur.front() == '/') return DepuisUtf8(valeur);
      break;
    }
  }
  return personnel.empty() ? Chaine() : personnel + u"/Desktop";
}

// A value of a desktop entry's string keys: the escapes of the format, so
// that a typed text cannot end its line and start another key.
Chaine ValeurChaine(ChaineVue ATexte) {
  Chaine valeur;
  for (char16_t c : ATexte) {
    switch (c) {
      case u'\\': valeur += u"\\\\"; break;
      case u'\n': valeur += u"\\n"; break;
      case u'\r': valeur += u"\\r"; break;
      case u'\t': valeur += u"\\t"; break;
      default: valeur += c;
    }
  }
  // A leading blank would be dropped by the readers.
  if (!valeur.empty() && valeur.front() == u' ') valeur.replace(0, 1, u"\\s");
  return valeur;
}

Chaine NomFichier(const Chaine& ANom) {
  const size_t dernier = ANom.find_last_of(u"/\\:");
  return (dernier == Chaine::npos ? ANom : ANom.substr(dernier + 1)) + u".desktop";
}

// The port input running: its edit and its end.
struct TSaisiePort {
  TMKbsSkinEdit* Edit = nullptr;
  QEventLoop* Boucle = nullptr;
  bool Validee = false;
};
TSaisiePort* GSaisie = nullptr;

}  // namespace

namespace I_EcranClient {

Chaine DossierLieu(TypeLieuRaccourci ALieu) {
  switch (ALieu) {
    case LRa_Bureau: return DossierBureau();
    case LRa_MenuDemarrer: {
      const Chaine donnees = DossierBase(u"XDG_DATA_HOME", u".local/share");
      return donnees.empty() ? Chaine() : donnees + u"/applications";
    }
    // The quick launch and SendTo have no freedesktop counterpart.
    default: return Chaine();
  }
}

Chaine ArgumentExec(const Chaine& AArgument) {
  // Inside double quotes, ", `, $ and \ take a backslash; a field code's
  // % is written %%. The string escapes of the file come on top.
  Chaine argument = u"\"";
  for (char16_t c : AArgument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      argument += u'\\';
    else if (c == u'%')
      argument += u'%';
    argument += c;
  }
  return argument + u"\"";
}

TypeResultatRaccourci CreerRaccourci(const Chaine& ANom, const Chaine& ACible, const std::vector<Chaine>& AArguments,
                                     const Chaine& ASousDossier, TypeLieuRaccourci ALieu, const Chaine& ARepertoireTravail,
                                     const Chaine& ADescription, const Chaine& AFichierIcone) {
  try {
    const Chaine dossierLieu = DossierLieu(ALieu);
    if (dossierLieu.empty()) return RRa_Echec;
    Chaine dossier = dossierLieu;
    if (!ASousDossier.empty()) dossier += u"/" + ASousDossier;
    const Chaine chemin = dossier + u"/" + NomFichier(ANom);
    if (TFile::Exists(chemin)) return RRa_Existe;
    // The folder of a fresh account may not exist yet.
    CreerRepertoires(dossier);
    Chaine exec = ArgumentExec(ACible);
    for (const Chaine& argument : AArguments) exec += u" " + ArgumentExec(argument);
    Chaine contenu = u"[Desktop Entry]\nType=Application\nVersion=1.0\n";
    contenu += u"Name=" + ValeurChaine(ANom) + u"\n";
    if (!ADescription.empty()) contenu += u"Comment=" + ValeurChaine(ADescription) + u"\n";
    contenu += u"Exec=" + ValeurChaine(exec) + u"\n";
    if (!AFichierIcone.empty()) contenu += u"Icon=" + ValeurChaine(AFichierIcone) + u"\n";
    if (!ARepertoireTravail.empty()) contenu += u"Path=" + ValeurChaine(ARepertoireTravail) + u"\n";
    contenu += u"Terminal=false\n";
    const std::string octets = VersUtf8(contenu);
    // Launchers run a desktop file only when it may be executed.
    EcrireFichierAtomique(chemin, std::vector<uint8_t>(octets.begin(), octets.end()));
    const std::string natif = VersUtf8(chemin);
    if (!TFile::Exists(chemin)) return RRa_NonEcrit;
    ::chmod(natif.c_str(), 0755);
    return RRa_Cree;
  } catch (const std::exception&) {
    return RRa_Echec;
  }
}

TypeVerdictPort AnalyserPort(const Chaine& ATexte, TypeGenrePort AGenre, int32_t& APort) {
  APort = 0;
  bool chiffres = !ATexte.empty();
  for (size_t i = 0; i < ATexte.size(); ++i)
    if (!(ATexte[i] >= u'0' && ATexte[i] <= u'9') && !(i == 0 && (ATexte[i] == u'-' || ATexte[i] == u'+') &&
                                                      ATexte.size() > 1))
      chiffres = false;
  if (chiffres) {
    int64_t valeur = 0;
    // Beyond what a number holds: no valid port either.
    // Beyond what the message's figure holds, -1: the text is shown.
    if (!TryStrToInt64(ATexte, valeur) || valeur > INT32_MAX || valeur < INT32_MIN) {
      APort = -1;
      return VPo_Invalide;
    }
    APort = static_cast<int32_t>(valeur);
  } else {
    const char* protocole = AGenre == GPo_UDP ? "udp" : (AGenre == GPo_TCP ? "tcp" : nullptr);
    const char* numero = AGenre == GPo_UDP ? "17" : (AGenre == GPo_TCP ? "6" : nullptr);
    const std::string nom = VersUtf8(ATexte);
    const servent* service = ::getservbyname(nom.c_str(), protocole);
    if (service == nullptr && numero != nullptr) service = ::getservbyname(nom.c_str(), numero);
    if (service == nullptr) return VPo_ServiceInconnu;
    APort = ntohs(static_cast<uint16_t>(service->s_port));
  }
  if (APort <= 0 || APort > cPortMaximum) return VPo_Invalide;
  return APort >= cPortMinimumLibre ? VPo_Correct : VPo_Reserve;
}

bool VerifierPort(const Chaine& ATexte, TypeGenrePort AGenre) {
  int32_t port = 0;
  switch (AnalyserPort(ATexte, AGenre, port)) {
    case VPo_Correct: return true;
    case VPo_ServiceInconnu:
      InformationPort(Format(LoadResString(rsEcrCliServiceIntrouvable), {ATexte}));
      return true;
    case VPo_Invalide:
      InformationPort(port == -1 ? Format(LoadResString(rsEcrCliPortInvalideTexte), {ATexte})
                             : Format(LoadResString(rsEcrCliPortInvalide), {port}));
      return false;
    case VPo_Reserve:
      InformationPort(Format(LoadResString(rsEcrCliPortReserve), {port}));
      return true;
  }
  return false;
}

bool SaisirPort(Chaine& ATexte, TypeGenrePort AGenre, TWinControl& AControle, bool AModeTexte, bool& AValide,
                const TRect& ARect) {
  AValide = false;
  if (GSaisie != nullptr || ARect.Width() <= 0 || ARect.Height() <= 0) return false;
  Chaine initial = ATexte;
  if (!AModeTexte) {
    int32_t nombre = 0;
    if (!TryStrToInt(Trim(ATexte), nombre) || nombre < 0 || nombre > 99999) nombre = cPortSaisieParDefaut;
    initial = IntToStr(nombre);
  }
  auto* edit = new TMKbsSkinEdit(&AControle);
  edit->SetParent(&AControle);
  edit->SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  edit->SetMaxLength(AModeTexte ? cLongueurSaisieTexte : 5);
  edit->SetText(initial);
  edit->SelectAll();
  edit->Show();
  edit->BringToFront();
  if (!AModeTexte) {
    // Digits only.
    edit->OnChange = [edit] {
      const Chaine texte = edit->Text();
      Chaine chiffres;
      for (char16_t c : texte)
        if (c >= u'0' && c <= u'9') chiffres += c;
      if (chiffres != texte) edit->SetText(chiffres);
    };
  }
  QEventLoop boucle;
  TSaisiePort saisie;
  saisie.Edit = edit;
  saisie.Boucle = &boucle;
  GSaisie = &saisie;
  edit->OnKeyDown = [&saisie](int32_t& AKey, TShiftState) {
    if (AKey == kToucheEntree || AKey == kToucheEntreePave) {
      AKey = 0;
      saisie.Validee = true;
      saisie.Boucle->quit();
    } else if (AKey == kToucheEchap) {
      AKey = 0;
      saisie.Boucle->quit();
    }
  };
  edit->OnExit = [&saisie] { saisie.Boucle->quit(); };
  if (edit->CanFocus()) edit->SetFocus();
  {
    // A stop of the program ends the input as Escape does.
    const TSurveillanceArretModale surveillance([&saisie] { saisie.Boucle->quit(); });
    if (!ApplicationPlateforme::ArretDemande()) Fenetrage::ExecuterSaufPerte([&boucle] { boucle.exec(); });
  }
  GSaisie = nullptr;
  edit->OnKeyDown = nullptr;
  edit->OnExit = nullptr;
  edit->OnChange = nullptr;
  Chaine texte = edit->Text();
  delete edit;
  if (!saisie.Validee) return false;
  AValide = true;
  if (AModeTexte) {
    Chaine sansBlancs;
    for (char16_t c : texte)
      if (c != u' ' && c != u'\t' && c != u'\u00A0') sansBlancs += c;
    texte = sansBlancs;
  } else {
    int32_t nombre = 0;
    if (!TryStrToInt(texte, nombre)) nombre = cPortSaisieParDefaut;
    texte = IntToStr(nombre);
  }
  if (!VerifierPort(texte, AGenre)) return false;
  ATexte = texte;
  return true;
}

bool SaisirPortDansListe(Chaine& ATexte, TypeGenrePort AGenre, TQeLStringList& AListe, int32_t ARow, int32_t ACol,
                         bool AModeTexte, bool& AValide) {
  AListe.MontrerLigne(ARow);
  return SaisirPort(ATexte, AGenre, AListe, AModeTexte, AValide, AListe.RectangleCellule(ACol, ARow));
}

bool SaisirPortDansRectangle(Chaine& ATexte, TypeGenrePort AGenre, TWinControl& AControle, const TRect& ARect,
                             bool AModeTexte, bool& AValide) {
  return SaisirPort(ATexte, AGenre, AControle, AModeTexte, AValide, ARect);
}

TMKbsSkinEdit* SaisieEnCours() { return GSaisie != nullptr ? GSaisie->Edit : nullptr; }

void AnnulerSaisie() {
  if (GSaisie != nullptr) GSaisie->Boucle->quit();
}

void ModifierParametresConnexion(TComponent* AEcran, IGestionClient* AGestionClient) {
  auto* ecran = dynamic_cast<IEcranClient*>(AEcran);
  if (ecran == nullptr) return;
  if (ecran->GetParametresLocaux()) ParametresClient::EnregistrerParametresClient(AGestionClient);
  TFicheParametreConnexionClient::Executer(*ecran, AGestionClient);
}

}  // namespace I_EcranClient
