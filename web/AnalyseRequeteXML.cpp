#include "web/AnalyseRequeteXML.h"

#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "datacore/VerrouBase.h"
#include "foundation/ChiffreurAES128.h"
#include "foundation/Cryptage.h"
#include "http/HttpChaine.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/OptionsProduits.h"
#include "web/AppelsFonctionSurFils.h"
#include "web/CryptageInternet.h"
#include "web/SessionErreur.h"
#include "web/TypeHttpErreurRequete.h"

namespace {

constexpr Char kCheminSecurise[] = u"cheminsecurise";
constexpr Char kErreurSurPost[] = u"/ErreurSurPost";
constexpr Char kCheminExpire[] = u"/cheminexpire.htm";
// A secured path of session 0 is valid this many seconds around its date.
constexpr int64_t kDureeCheminSansSession = 900;
// Sweeps are at least this many seconds apart.
constexpr int64_t kIntervalleBalayage = 120;
// The date of a secured path of session 0; read back by LireDateChemin.
constexpr Char kFormatDateChemin[] = u"dd/mm/yyyy hh:nn:ss";

// The six spaces of the lists, in their order, and the space a kind counts
// with.
constexpr TypeGenreEspace kEspacesListe[] = {Espace_Professeur, Espace_Parent,    Espace_Eleve,
                                             Espace_Entreprise, Espace_Academie, Espace_Etablissement};

TypeGenreEspace EspaceDeComptage(TypeGenreEspace AGenre) {
  switch (AGenre) {
    case Mobile_Eleve: return Espace_Eleve;
    case Mobile_Parent: return Espace_Parent;
    case Mobile_Professeur: return Espace_Professeur;
    default: return AGenre;
  }
}

// The date of kFormatDateChemin: six numbers; false when they are not there
// or do not make a date.
bool LireDateChemin(ChaineVue ATexte, TDateTime& ADate) {
  int valeurs[6] = {};
  int nombre = 0;
  bool dansNombre = false;
  for (const Char c : ATexte) {
    if (c >= u'0' && c <= u'9') {
      if (!dansNombre) {
        if (nombre == 6) return false;
        ++nombre;
        dansNombre = true;
      }
      int& v = valeurs[nombre - 1];
      if (v > 100000) return false;
      v = v * 10 + (c - u'0');
    } else {
      dansNombre = false;
    }
  }
  if (nombre != 6) return false;
  TDateTime jour = 0, heure = 0;
  if (!TryEncodeDate(valeurs[2], valeurs[1], valeurs[0], jour)) return false;
  if (!TryEncodeTime(valeurs[3], valeurs[4], valeurs[5], 0, heure)) return false;
  ADate = jour + heure;
  return true;
}

Chaine SansCheminSecurise(ChaineVue AChemin) { return StringReplace(AChemin, kCheminSecurise, u"", true, false); }

}  // namespace

Objet_AnalyseRequeteXML::Objet_AnalyseRequeteXML(IFabriqueSessionUtilisateurXML* AFabrique)
    : FDateDeDerniereEnregistrementSession(Now()),
      FFabrique(AFabrique),
      FChiffreur(std::make_unique<TChiffreurAES128>(TChiffreurAES128::ModeECB)),
      SessionErreur(std::make_unique<TSessionErreur>()),
      FAppelsSurFils(std::make_unique<TAppelsFonctionSurFils>(*this)) {
  CreerSessions();
}

Objet_AnalyseRequeteXML::~Objet_AnalyseRequeteXML() {
  // A request thread may be reading a slot.
  const TGardeEcritureBase ecriture;
  FVivante.reset();
  FAppelsSurFils.reset();
  for (auto& session : ListeSession) session.reset();
}

std::unique_ptr<Objet_SessionXML> Objet_AnalyseRequeteXML::CreerSession(uint32_t ANumeroSession) {
  auto session = std::make_unique<Objet_SessionXML>(ANumeroSession, FFabrique, &FSessionsAnonymes);
  session->FLogDeconnexionEvenement = FLogDeconnexion;
  return session;
}

void Objet_AnalyseRequeteXML::CreerSessions() {
  for (uint32_t i = 0; i < cNombreMaxSession; ++i) ListeSession[i] = CreerSession(i + 1);
}

void Objet_AnalyseRequeteXML::Execute(IClientSessionXML& AClient, uint32_t ANumeroSession, Chaine& AReponse,
                                      TypeHttpErreurRequete& AErreur, const Chaine& AIdentifiantCAS,
                                      bool AAuthentificationCAS, const Chaine& AGenreCryptage, const Chaine& AIDSaisie,
                                      const Chaine& AParametre, const Chaine& ANomFonction, Chaine& AOrdre) {
  AErreur = HttpErreurRequete_Aucune;
  BalayerSiLeMoment();
  const TCallBackChiffrementUrl rappel = [this](const Chaine& AChemin, uint32_t ANumero) {
    return chiffrementUrl(AChemin, ANumero);
  };
  if (ANumeroSession != 0) {
    // A number beyond the table names no slot: the page has expired for it
    // as for a free slot.
    if (ANumeroSession > FNombreMaxSession || Session(ANumeroSession).EstLibre()) {
      AErreur = HttpErreurRequete_PageExpiree_1;
      AReponse = SessionErreur->RenvoyerErreur(AErreur);
      return;
    }
    Session(ANumeroSession)
        .Execute(AClient, AOrdre, AReponse, rappel, AErreur, AIdentifiantCAS, AAuthentificationCAS, AGenreCryptage,
                 AIDSaisie, AParametre, ANomFonction);
    NumeroDerniereSessionConsultePourLog = ANumeroSession;
    return;
  }
  Objet_SessionXML* session = nullptr;
  if (NombreMaxSessionsAnonymesParCle == 0) {
    session = AllouerSession();
  } else {
    const auto it = FSessionsAnonymes.find(AClient.AdresseIP());
    if (it == FSessionsAnonymes.end() || it->second < NombreMaxSessionsAnonymesParCle) session = AllouerSession();
  }
  if (!session) {
    AErreur = HttpErreurRequete_ToutesLesSessionsOccupees;
    AReponse = SessionErreur->RenvoyerErreur(AErreur);
    NumeroDerniereSessionConsultePourLog = 0;
    return;
  }
  session->Execute(AClient, AOrdre, AReponse, rappel, AErreur, AIdentifiantCAS, AAuthentificationCAS, AGenreCryptage,
                   AIDSaisie, AParametre, ANomFonction);
  NumeroDerniereSessionConsultePourLog = session->NumeroSession;
}

Objet_SessionXML* Objet_AnalyseRequeteXML::AllouerSession() {
  // Slot 10,000 is never handed out: the search wraps from 9,999 to 1.
  uint32_t i = NumeroDerniereSessionAlloue + 1;
  if (i >= FNombreMaxSession) i = 1;
  uint32_t tests = 1;
  while (!Session(i).EstLiberable() && tests < FNombreMaxSession) {
    ++i;
    if (i >= FNombreMaxSession) i = 1;
    ++tests;
  }
  if (tests >= FNombreMaxSession) return nullptr;
  // A slot whose identified user just left is replaced before it serves
  // again, as the sweep would.
  if (Session(i).SessionADetruire()) ListeSession[i - 1] = CreerSession(i);
  Session(i).PrendreLaSession();
  NumeroDerniereSessionAlloue = i;
  return &Session(i);
}

bool Objet_AnalyseRequeteXML::TesterLaValiditeDuNumeroOrdrePourLaSession(uint32_t ANumeroSession,
                                                                         const Chaine& AOrdre) {
  if (ANumeroSession == 0) return true;
  if (ANumeroSession >= FNombreMaxSession) return false;
  return Session(ANumeroSession).TesterLaValiditeDuNumeroOrdre(AOrdre);
}

void Objet_AnalyseRequeteXML::ForcerExpirationDesSessions() {
  for (uint32_t i = 1; i <= FNombreMaxSession; ++i) {
    // Its request in progress is its activity: the slot is not idle.
    if (SessionOccupee(i)) continue;
    Session(i).EstLiberable();
    if (Session(i).SessionADetruire()) ListeSession[i - 1] = CreerSession(i);
  }
  FDateDeDerniereEnregistrementSession = Now();
}

void Objet_AnalyseRequeteXML::BalayerSiLeMoment() {
  if (SecondesEntre(Now(), FDateDeDerniereEnregistrementSession) > kIntervalleBalayage) ForcerExpirationDesSessions();
}

void Objet_AnalyseRequeteXML::MarquerSessionOccupee(uint32_t ANumeroSession) { ++FSessionsOccupees[ANumeroSession]; }

void Objet_AnalyseRequeteXML::LibererSessionOccupee(uint32_t ANumeroSession) {
  const auto it = FSessionsOccupees.find(ANumeroSession);
  if (it != FSessionsOccupees.end() && --it->second <= 0) FSessionsOccupees.erase(it);
}

void Objet_AnalyseRequeteXML::DetruireLesSessionsUtilisateurs() {
  // The request threads reading a slot finish first; those to come find the
  // slots made afresh.
  const TGardeEcritureBase ecriture;
  ++FGeneration;
  for (uint32_t i = 1; i <= FNombreMaxSession; ++i) Session(i).ProvoquerExpirationSessionUtilisateur();
  ForcerExpirationDesSessions();
  CreerSessions();
}

void Objet_AnalyseRequeteXML::AffecterLeLogDeconnexionEvenement(TLogDeconnexionEvenement AEvenement) {
  FLogDeconnexion = std::move(AEvenement);
  for (auto& session : ListeSession) session->FLogDeconnexionEvenement = FLogDeconnexion;
}

Objet_SessionXML* Objet_AnalyseRequeteXML::SessionActive(uint32_t ANumeroSession) {
  if (ANumeroSession < 1 || ANumeroSession > FNombreMaxSession) return nullptr;
  Objet_SessionXML& session = Session(ANumeroSession);
  // A request in progress keeps it live; its state is the request's.
  if (SessionOccupee(ANumeroSession)) return &session;
  return session.EstLiberable() ? nullptr : &session;
}

Chaine Objet_AnalyseRequeteXML::CleAESSessionDeNumero(uint32_t ANumeroSession) {
  Objet_SessionXML* session = SessionActive(ANumeroSession);
  if (!session) throw Exception(u"Numéro de session incorrect");
  return session->CleAES();
}

TypeGenreEspace Objet_AnalyseRequeteXML::GenreEspaceSession(uint32_t ANumeroSession) {
  Objet_SessionXML* session = SessionActive(ANumeroSession);
  return session ? session->GenreEspace() : Espace_Commun;
}

bool Objet_AnalyseRequeteXML::TransfertEnCours(uint32_t ANumeroSession) {
  Objet_SessionXML* session = SessionActive(ANumeroSession);
  return session && session->TransfertEnCours();
}

uint32_t Objet_AnalyseRequeteXML::NumeroAccesUtilisateurSession(uint32_t ANumeroSession) {
  Objet_SessionXML* session = SessionActive(ANumeroSession);
  return session ? session->RenvoyerNumeroAccesUtilisateur() : 0;
}

uint32_t Objet_AnalyseRequeteXML::DeChiffrementNumeroRessourcePourLaSession(uint32_t ANumeroSession,
                                                                            const Chaine& AJeton,
                                                                            TypeHttpErreurRequete& AErreur) {
  Objet_SessionXML* session = SessionActive(ANumeroSession);
  return session ? session->DeChiffrementNumeroRessource(AJeton, AErreur) : 0;
}

Chaine Objet_AnalyseRequeteXML::EncrypterAvecCleAESPourURLEtParametre(const Chaine& ATexte) {
  const std::lock_guard<std::mutex> garde(FVerrouChiffreur);
  return TCryptageInternet::ChiffrementURL(ATexte, *FChiffreur);
}

Chaine Objet_AnalyseRequeteXML::DecrypterAvecCleAESPourURLEtParametre(const Chaine& ATexte) {
  const std::lock_guard<std::mutex> garde(FVerrouChiffreur);
  return TCryptageInternet::DechiffrementURL(ATexte, *FChiffreur);
}

Chaine Objet_AnalyseRequeteXML::EncrypterNumeroSessionAvecCleAESPourURLEtParametre(uint32_t ANumero) {
  const std::lock_guard<std::mutex> garde(FVerrouChiffreur);
  std::string bloc = VersUtf8(Format(u"%.16d", {static_cast<int64_t>(ANumero)}));
  std::vector<uint8_t> octets(bloc.begin(), bloc.end());
  FChiffreur->ChiffrerPaddingMaison(octets.data(), static_cast<int32_t>(octets.size()));
  return Cryptage::BinaireEnHexa(octets.data(), static_cast<int32_t>(octets.size()));
}

uint32_t Objet_AnalyseRequeteXML::DecrypterNumeroSessionAvecCleAESPourURLEtParametre(const Chaine& ATexte) {
  if (ATexte.size() != 32) throw Exception(u"Erreur de déchiffrement");
  const std::lock_guard<std::mutex> garde(FVerrouChiffreur);
  std::vector<uint8_t> octets(16);
  Cryptage::HexaEnBinaire(UpperCase(ATexte), octets.data(), 16);
  FChiffreur->DechiffrerPaddingMaison(octets.data(), static_cast<int32_t>(octets.size()));
  return _THttpChaine::StringToCardinal(DepuisUtf8(std::string(octets.begin(), octets.end())));
}

Chaine Objet_AnalyseRequeteXML::chiffrementUrl(const Chaine& ACheminClair, uint32_t ANumeroSession) {
  return CheminSecurise(ACheminClair, ANumeroSession, [&] { return CleAESSessionDeNumero(ANumeroSession); });
}

Chaine Objet_AnalyseRequeteXML::CheminSecurise(const Chaine& ACheminClair, uint32_t ANumeroSession,
                                               const std::function<Chaine()>& ACleSession) {
  const Chaine suffixe = u"?Session=" + UIntToStr(ANumeroSession);
  if (!GOptionsApplicationServeurHttp.ChiffrementURL) return kCheminSecurise + ACheminClair + suffixe;
  const size_t barre = ACheminClair.rfind(u'/');
  const Chaine dossier = barre == Chaine::npos ? Chaine() : ACheminClair.substr(0, barre + 1);
  const Chaine fichier = barre == Chaine::npos ? ACheminClair : ACheminClair.substr(barre + 1);
  if (ANumeroSession != 0) {
    TChiffreurAES128 chiffreur(ACleSession(), TChiffreurAES128::ModeECB);
    return kCheminSecurise + TCryptageInternet::ChiffrementURL(dossier, chiffreur) + u"/" + fichier + suffixe;
  }
  // The folder and the date, interleaved, so that the path expires.
  Chaine date = FormatDateTime(kFormatDateChemin, Now());
  Chaine dossierCale = dossier;
  if (dossierCale.size() >= date.size()) date.insert(0, dossierCale.size() + 1 - date.size(), u' ');
  dossierCale.insert(0, date.size() - dossierCale.size(), u' ');
  Chaine entrelace;
  entrelace.reserve(2 * date.size());
  for (size_t i = 0; i < date.size(); ++i) {
    entrelace += dossierCale[i];
    entrelace += date[i];
  }
  return kCheminSecurise + EncrypterAvecCleAESPourURLEtParametre(entrelace) + u"/" + fichier + u"?Session=0";
}

Objet_AnalyseRequeteXML::TypeJetonPost Objet_AnalyseRequeteXML::LireJetonPost(ChaineVue AChemin,
                                                                              uint32_t& ASession, Chaine& AOrdre) {
  ASession = 0;
  AOrdre.clear();
  const size_t z = AChemin.find(u'z');
  const ChaineVue entree = AChemin.substr(0, z);
  if (entree != ChaineVue(u"/appelfonction") && entree != ChaineVue(u"/uploadfichier"))
    return TypeJetonPost::AutreEntree;
  const size_t y = AChemin.find(u'y');
  if (z == ChaineVue::npos || y == ChaineVue::npos || y != z + 81) return TypeJetonPost::Incorrect;
  AOrdre = Chaine(AChemin.substr(z + 1, 80));
  // A session field that is not a number is session 0: a new browser.
  if (!_THttpChaine::DecoderCardinal(AOrdre, u"n", ASession)) ASession = 0;
  return TypeJetonPost::Lu;
}

void Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur(TObject*, Chaine& AChemin) {
  uint32_t session = 0;
  Chaine ordre;
  switch (LireJetonPost(AChemin, session, ordre)) {
    case TypeJetonPost::AutreEntree: return;
    case TypeJetonPost::Incorrect: AChemin = kErreurSurPost; return;
    case TypeJetonPost::Lu: break;
  }
  AChemin.erase(AChemin.find(u'z'), 82);
  if (session != 0 && (session > FNombreMaxSession || !TesterLaValiditeDuNumeroOrdrePourLaSession(session, ordre)))
    AChemin = kErreurSurPost;
}

void Objet_AnalyseRequeteXML::SurEvenementSurCommunicationAvecServeurFiltreChemin(TObject*, Chaine& AChemin) {
  if (!GOptionsApplicationServeurHttp.ChiffrementURL) return;
  // These folders are reached only through secured paths.
  for (const Char* dossier : {u"telechargements/", u"docjoint/", u"docjointetablissement/", u"FichiersExternes/"})
    AChemin = StringReplace(AChemin, dossier, u"XXXXXXXXXX", true, false);
}

void Objet_AnalyseRequeteXML::SurEvenementGetSurCommunicationAvecServeur(TObject*, Chaine& AChemin,
                                                                        const Chaine& ASession) {
  if (!GOptionsApplicationServeurHttp.ChiffrementURL) {
    AChemin = SansCheminSecurise(AChemin);
    return;
  }
  const size_t barre = AChemin.rfind(u'/');
  const Chaine fichier = barre == Chaine::npos ? AChemin : AChemin.substr(barre + 1);
  const Chaine dossier =
      StringReplace(SansCheminSecurise(barre == Chaine::npos ? Chaine() : AChemin.substr(0, barre + 1)), u"/", u"",
                    true, false);
  const uint32_t session = _THttpChaine::StringToCardinal(ASession);
  try {
    if (session != 0) {
      TChiffreurAES128 chiffreur(CleAESSessionDeNumero(session), TChiffreurAES128::ModeECB);
      AChemin = u"/" + TCryptageInternet::DechiffrementURL(dossier, chiffreur) + fichier;
      return;
    }
    const Chaine entrelace = DecrypterAvecCleAESPourURLEtParametre(dossier);
    Chaine chemin, date;
    for (size_t i = 0; i + 1 < entrelace.size(); i += 2) {
      chemin += entrelace[i];
      date += entrelace[i + 1];
    }
    chemin = StringReplace(chemin, u" ", u"", true, false);
    TDateTime instant = 0;
    if (LireDateChemin(date, instant) && SecondesEntre(Now(), instant) < kDureeCheminSansSession)
      AChemin = u"/" + chemin + fichier;
    else
      AChemin = kCheminExpire;
  } catch (const std::exception&) {
    // A path that does not decipher (forged, or of a session that ended, or
    // made before a restart) is an expired one.
    AChemin = kCheminExpire;
  }
}

void Objet_AnalyseRequeteXML::ObtenirListeUtilisateursConnectesParEspace(std::array<uint32_t, 14>& AListe) {
  std::array<std::set<uint32_t>, 14> utilisateurs;
  for (uint32_t i = 1; i <= FNombreMaxSession; ++i) {
    Objet_SessionXML& session = Session(i);
    if (session.EstLiberable()) continue;
    const uint32_t utilisateur = session.RenvoyerNumeroAccesUtilisateur();
    const auto genre = static_cast<size_t>(EspaceDeComptage(session.GenreEspace()));
    if (utilisateur != 0 && genre < utilisateurs.size()) utilisateurs[genre].insert(utilisateur);
  }
  for (size_t i = 0; i < AListe.size(); ++i) AListe[i] = static_cast<uint32_t>(utilisateurs[i].size());
}

Chaine Objet_AnalyseRequeteXML::RenvoyerListeDesSessionsHTML() {
  Chaine texte = u"<HEAD>\r\n  <SCRIPT>\r\n";
  std::array<uint32_t, 14> nonAuthentifiees{};
  for (uint32_t i = 1; i <= FNombreMaxSession; ++i) {
    Objet_SessionXML& session = Session(i);
    const Chaine ligne = session.InformationSurLASessionHTML();
    if (ligne.empty()) continue;
    texte += ligne;
    const auto genre = static_cast<size_t>(EspaceDeComptage(session.GenreEspace()));
    if (!session.EstAuthentifie() && genre < nonAuthentifiees.size()) ++nonAuthentifiees[genre];
  }
  std::array<uint32_t, 14> connectes{};
  ObtenirListeUtilisateursConnectesParEspace(connectes);
  texte += u" AjouterNombreConnectes (";
  bool premier = true;
  for (const auto* compte : {&connectes, &nonAuthentifiees})
    for (const TypeGenreEspace genre : kEspacesListe) {
      if (!premier) texte += u",";
      premier = false;
      texte += u"\"" + UIntToStr((*compte)[static_cast<size_t>(genre)]) + u"\"";
    }
  texte += u");\r\n</SCRIPT>\r\n";
  return texte;
}
