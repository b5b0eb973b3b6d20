// ServeurHttpEssai --port <port> [options]: the HTTP server engine with a few
// handlers, for the tests that drive it from outside (curl, raw sockets,
// wrk) and for the benchmark against nginx. It prints "PRET <port>" once it
// listens, and stops cleanly on SIGTERM or SIGINT. Options:
//   --adresse A          listening address (127.0.0.1)
//   --mode-connexion N   0 as the request asks, 1 always keep, 2 always close
//   --sans-compression   compression switched off
//   --proxys TEXTE       trusted proxies (address ranges)
//   --racine DOSSIER     the folder served under /fichiers/
//   --dossier DOSSIER    the folder the server core's file handler serves
//                        for every other GET
//   --delai-entete S, --delai-corps S, --delai-maintien S, --connexions-max N,
//   --corps-max N, --ligne-max N, --lignes-entete-max N, --corps-en-cours-max N,
//   --connexions-par-client N, --delai-requete S, --debit-minimum N,
//   --delai-avant-debit S: the limits
//   --corps-max-formulaire N: the cap of the form routes (POST /formulaire)
//   --journal            every event on standard error, one line each
//   --fichiers-internet  the web spaces' declared files of the program folder
//                        (MK_DOSSIER_PROGRAMME: its wwwroot and resources)
//                        for every other GET, the translation scripts
//                        /E_<space>_C_<version>/traductions.js, and the pages
//                        /page-espace-<space>[...].html whose head is the
//                        space's block; with --sur-disque, read from disk
//   --journaux DOSSIER   the server's journals under DOSSIER/Journaux/ServeurHttp/
//                        (exchanges "Evenements", "Traces" and "TracesICS" on,
//                        "Exceptions" on, "Saisie" off) and their page /log.html
//                        (read by GET, changed by POST from its forms)
//   --taille-max-journal-jour N  the cap of a journal's day file, in bytes
// Routes: GET /bonjour ("hello hello hello"), GET /kio (1 KiB), GET /erreur
// (a handler that raises "x", or the "message" field), GET and POST /champs
// (the form fields it reads; POST /formulaire the same under the form
// routes' cap), GET /suivi (a tracking line), GET /prive
// (127.0.0.1 only), GET /entete (a header value holding CR LF), GET
// /fichiers/... (files under the root); with --dossier, any other GET path
// is a file of that folder (404, 304, media type, Last-Modified).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "foundation/FluxSerialisable.h"
#include "http/AiguilleurHttp.h"
#include "http/CheminsRequeteHttp.h"
#include "http/CompresseurHttp.h"
#include "http/EvenementsServeurHttp.h"
#include "http/JournauxEvenementsHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ReponseHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"
#include "http/TraitementRequeteHttpFichier.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/SignauxArret.h"
#include "shell/CustomJournal.h"
#include "shell/GestionnaireJournauxHttp.h"
#include "shell/OptionsProduits.h"
#include "shell/VlmGestionnaireTraductionHttp.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ListeJournauxHttp.h"

namespace {

class TTraitementTexte : public TTraitementRequeteHttp {
 public:
  TTraitementTexte(Chaine ATexte, Chaine ATypeMime) : FTexte(std::move(ATexte)), FTypeMime(std::move(ATypeMime)) {}
  void ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) override {
    AReponse.Corps = FTexte;
    AReponse.TypeMime = FTypeMime;
  }

 private:
  Chaine FTexte;
  Chaine FTypeMime;
};

class TTraitementErreur : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp&) override {
    Chaine message;
    AConnexion.LireChampFormulaire(u"message", false, message);
    throw Exception(message.empty() ? Chaine(u"x") : message);
  }
};

class TTraitementChamps : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    Chaine texte;
    for (const char16_t* nom : {u"x", u"y", u"texte", u"nom", u"fichier", u"fichier2"}) {
      Chaine valeur;
      AConnexion.LireChampFormulaire(nom, false, valeur);
      texte += Chaine(nom) + u"=[" + valeur + u"]\n";
    }
    Chaine hexa;
    AConnexion.LireChampFormulaire(u"h", true, hexa);
    texte += u"h=[" + hexa + u"]\n";
    for (const char16_t* nom : {u"fichier", u"fichier2"}) {
      Chaine nomFichier;
      std::unique_ptr<TFluxSerialisable> flux = AConnexion.FluxChampMultipart(nom, nomFichier);
      texte += u"flux " + Chaine(nom) + u"=[" + nomFichier + u"] " + IntToStr(flux->GetSize()) + u"\n";
    }
    texte += u"corps " + IntToStr(AConnexion.DonneesPostees()->GetSize()) + u"\n";
    AReponse.Corps = texte;
    AReponse.TypeMime = u"text/plain";
  }
};

class TTraitementSuivi : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    AConnexion.ComposerSuivi(12, 3, Chaine(), u"FonctionEssai");
    AReponse.Corps = AConnexion.SuiviConnexion;
    AReponse.TypeMime = u"text/plain";
  }
};

class TTraitementEnteteForge : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) override {
    AReponse.Corps = u"forge";
    AReponse.Location = u"/ailleurs\r\nSet-Cookie: forge=1";
  }
};

class TTraitementFichiers : public TTraitementRequeteHttp {
 public:
  explicit TTraitementFichiers(Chaine ARacine) : FRacine(std::move(ARacine)) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    Chaine fichier;
    const Chaine chemin = AConnexion.Chemin.substr(Chaine(u"/fichiers").size());
    if (!CheminSousRacine(FRacine, chemin, fichier)) {
      AReponse.Forbidden();
      return;
    }
    auto flux = std::make_unique<TMemoryStream>();
    try {
      flux->LoadFromFile(fichier);
    } catch (const EStreamError&) {
      AReponse.NotFound();
      return;
    }
    AReponse.TypeMime = u"application/octet-stream";
    AReponse.SetCorpsStream(std::move(flux));
  }

 private:
  Chaine FRacine;
};

class TFiltreFichiers : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreFichiers() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override { return AUrl.rfind(u"/fichiers/", 0) == 0; }
};

// /page-espace-<space>...html: a page of a space whose head is the space's
// block of scripts and style sheets, after a script standing for the
// client's loading message and translation table, and the space's
// translation script.
class TFiltrePageEspace : public TFiltreTraitementRequeteHttp {
 public:
  TFiltrePageEspace() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override { return AUrl.rfind(u"/page-espace-", 0) == 0; }
};

class TTraitementPageEspace : public TTraitementRequeteHttp {
 public:
  TTraitementPageEspace(TDeclarationFichiersHttp* ADeclaration, TGestionnaireTraductionHttp* ATraductions)
      : FDeclaration(ADeclaration), FTraductions(ATraductions) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    const Chaine chiffres = AConnexion.Chemin.substr(Chaine(u"/page-espace-").size());
    const auto espace = static_cast<uint8_t>(std::atoi(VersUtf8(chiffres).c_str()));
    const Chaine version = FTraductions->GetCRC32(static_cast<TypeGenreEspace>(espace));
    AReponse.Corps =
        u"<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Espace " + IntToStr(espace) +
        u"</title><link rel=\"icon\" href=\"data:,\">\r\n"
        u"<script type=\"text/javascript\">\r\n"
        u"var GMessageInformatifChargement = {Nombre: 0, Progresser: function (AUrl) { this.Nombre++; }};\r\n"
        u"var GTraductions = {Textes: {}, add: function (ACle, ATexte) { this.Textes[ACle] = ATexte; }};\r\n"
        u"</script>\r\n"
        u"<script type=\"text/javascript\" src=\"E_" + IntToStr(espace) + u"_C_" + version +
        u"/traductions.js\"></script>\r\n" +
        FDeclaration->ComposeCssEtScriptDEspace(espace, u"") +
        u"</head><body><h1>Espace " + IntToStr(espace) +
        u"</h1><p id=\"etat\"></p><script type=\"text/javascript\">\r\n"
        u"document.getElementById('etat').textContent = GMessageInformatifChargement.Nombre + ' / ' + "
        u"GNbFichiersSources + ' ; ' + Object.keys(GTraductions.Textes).length + ' traductions';\r\n"
        u"</script></body></html>\r\n";
  }

 private:
  TDeclarationFichiersHttp* FDeclaration;
  TGestionnaireTraductionHttp* FTraductions;
};

// Every event on standard error: its kind and what identifies it.
class TJournalConsole : public TObjetInterfacable, public IJournalHttp {
 public:
  TJournalConsole() : TObjetInterfacable(true) {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  bool Accepte(TEvenementHttp*) override { return true; }
  void Enregistrer(TEvenementHttp* AEvenement) override {
    static const char* const kGenres[] = {"GEH_Activation",    "GEH_ErreurActivation", "GEH_Desativation",
                                          "GEH_LigneEnteteLue", "GEH_EnteteRequete",    "GEH_DonneesRequete",
                                          "GEH_Reponse",        "GEH_LogICS"};
    std::string ligne = std::string("EVENEMENT ") + kGenres[static_cast<int>(AEvenement->Genre())];
    if (auto* ics = dynamic_cast<TEvenementICS*>(AEvenement)) ligne += " " + VersUtf8(ics->GetMessage());
    if (auto* erreur = dynamic_cast<TErreurActivationHttp*>(AEvenement)) ligne += " " + VersUtf8(erreur->Message());
    if (auto* envoi = dynamic_cast<TEnvoiReponseHttp*>(AEvenement))
      ligne += " " + std::to_string(envoi->FReponse->Statut) + " " + VersUtf8(envoi->FConnexion->Chemin) + " " +
               VersUtf8(envoi->FConnexion->SuiviConnexion);
    std::fprintf(stderr, "%s\n", ligne.c_str());
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournalConsole, IJournalHttp, IActivationJournal>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The 1 KiB answer of the benchmark: the same bytes as the file nginx serves.
Chaine TexteKio() {
  Chaine texte;
  for (int i = 0; i < 64; ++i) texte += u"0123456789abcdef";
  return texte;
}

// The journals of the web-space server, as it creates them, and their page.
class TJournauxEssai {
 public:
  TJournauxEssai(TMkServeurHttp& AServeur, const Chaine& ADossier)
      : FServeur(AServeur), FListe(IPtr<IPersistanceParametresApplicatif>()) {
    const Chaine dossier = ADossier + u"/Journaux/ServeurHttp/";
    FEvenements = std::make_unique<TLogHttpCommunStats>(u"Evenements", false, 100, dossier + u"Evenements/.log",
                                                        u"Evenements");
    FTraces = std::make_unique<TTraceHttpCommun>(u"Traces", Chaine(), true, 5, dossier + u"Traces/.txt");
    FTracesICS = std::make_unique<TTraceHttpICS>(u"TracesICS", Chaine(), true, 5, dossier + u"TracesICS/.txt");
    FSaisie = std::make_unique<TJournalHttpPeriodiqueSimple>(u"Saisie", dossier + u"Saisies/.log", true, true, false,
                                                             5, true);
    FExceptions = std::make_unique<TJournalHttpPeriodiqueSimple>(u"Exceptions", dossier + u"Exceptions/.log", true,
                                                                 true, false, 5, false);
    for (TCustomJournal* journal : std::initializer_list<TCustomJournal*>{FEvenements.get(), FTraces.get(),
                                                                           FTracesICS.get(), FExceptions.get()})
      journal->SetActif(true);
    for (TCustomJournal* journal : std::initializer_list<TCustomJournal*>{
             FEvenements.get(), FTraces.get(), FTracesICS.get(), FSaisie.get(), FExceptions.get()})
      FListe.AjouterJournal(InterfaceComme<IAdministrationJournal>(journal->CommeInterface()), Chaine());
    TGestionnaireJournauxHttp& journaux = *AServeur.GestionnaireJournaux();
    journaux.AjouterJournal(InterfaceComme<IJournalHttp>(FEvenements->CommeInterface()));
    journaux.AjouterJournal(InterfaceComme<IJournalHttp>(FTraces->CommeInterface()));
    journaux.AjouterJournal(InterfaceComme<IJournalHttp>(FTracesICS->CommeInterface()));
    (new TTraitementRequeteConsultationJournalHttp(&FListe, ADossier))->Inscrire(*AServeur.Aiguilleur(), u"/log.html");
  }
  ~TJournauxEssai() { FServeur.GestionnaireJournaux()->Vider(); }

 private:
  TMkServeurHttp& FServeur;
  TListeJournauxHttp FListe;
  std::unique_ptr<TLogHttpCommunStats> FEvenements;
  std::unique_ptr<TTraceHttpCommun> FTraces;
  std::unique_ptr<TTraceHttpICS> FTracesICS;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> FSaisie;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> FExceptions;
};

int Usage() {
  std::cerr << "usage : ServeurHttpEssai --port <port> [--adresse A] [--mode-connexion N] [--sans-compression]\n"
               "        [--proxys TEXTE] [--racine DOSSIER] [--dossier DOSSIER] [--delai-entete S] [--delai-corps S]\n"
               "        [--delai-maintien S] [--connexions-max N] [--corps-max N] [--ligne-max N]\n"
                 "        [--lignes-entete-max N] [--journal] [--fichiers-internet [--sur-disque]]\n"
                 "        [--journaux DOSSIER] [--taille-max-journal-jour N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TMkServeurHttp serveur;
  serveur.Adresse = u"127.0.0.1";
  serveur.Port.clear();
  bool compression = true;
  Chaine racine;
  Chaine dossier;
  bool fichiersInternet = false;
  Chaine journaux;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    auto nombre = [&]() { return std::atoll(valeur().c_str()); };
    if (argument == "--port") serveur.Port = DepuisUtf8(valeur());
    else if (argument == "--adresse") serveur.Adresse = DepuisUtf8(valeur());
    else if (argument == "--mode-connexion") serveur.ModeConnexion = static_cast<uint8_t>(nombre());
    else if (argument == "--sans-compression") compression = false;
    else if (argument == "--proxys") serveur.DefinirProxysDeConfiance(DepuisUtf8(valeur()));
    else if (argument == "--racine") racine = DepuisUtf8(valeur());
    else if (argument == "--dossier") dossier = DepuisUtf8(valeur());
    else if (argument == "--delai-entete") serveur.Limites.DelaiEntete = static_cast<int32_t>(nombre());
    else if (argument == "--delai-corps") serveur.Limites.DelaiCorps = static_cast<int32_t>(nombre());
    else if (argument == "--delai-maintien") serveur.Limites.DelaiMaintien = static_cast<int32_t>(nombre());
    else if (argument == "--connexions-max") serveur.Limites.NombreMaxConnexions = static_cast<int32_t>(nombre());
    else if (argument == "--corps-max") serveur.Limites.TailleMaxCorps = nombre();
    else if (argument == "--ligne-max") serveur.Limites.LongueurMaxLigneRequete = static_cast<int32_t>(nombre());
    else if (argument == "--lignes-entete-max") serveur.Limites.NombreMaxLignesEntete = static_cast<int32_t>(nombre());
    else if (argument == "--corps-max-formulaire") serveur.Limites.TailleMaxCorpsFormulaire = nombre();
    else if (argument == "--corps-en-cours-max") serveur.Limites.TailleMaxCorpsEnCours = nombre();
    else if (argument == "--connexions-par-client") serveur.Limites.NombreMaxConnexionsParAdresse = static_cast<int32_t>(nombre());
    else if (argument == "--delai-requete") serveur.Limites.DelaiRequete = static_cast<int32_t>(nombre());
    else if (argument == "--debit-minimum") serveur.Limites.DebitMinimum = static_cast<int32_t>(nombre());
    else if (argument == "--delai-avant-debit") serveur.Limites.DelaiAvantDebitMinimum = static_cast<int32_t>(nombre());
    else if (argument == "--fichiers-internet") fichiersInternet = true;
    else if (argument == "--sur-disque") GOptionsCommunProduitsFichiersInternet.ActiverLectureRessource = false;
    else if (argument == "--journal") serveur.GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(new TJournalConsole));
    else if (argument == "--journaux") journaux = DepuisUtf8(valeur());
    else if (argument == "--taille-max-journal-jour") TCustomJournal::SetTailleMaxJour(nombre());
    else return Usage();
  }
  if (serveur.Port.empty()) return Usage();

  serveur.GestionnaireCompresseurs()->AjouterCompresseur(IPtr<ICompresseurHttp>(new TZCompresseurHttp));
  serveur.GestionnaireCompresseurs()->FActif = compression;
  TAiguilleurHttp& aiguilleur = *serveur.Aiguilleur();
  aiguilleur.AjouterLienUrl(GRH_Get, u"/bonjour", new TTraitementTexte(u"hello hello hello", u"text/plain"));
  aiguilleur.AjouterLienUrl(GRH_Get, u"/kio", new TTraitementTexte(TexteKio(), u"text/plain"));
  aiguilleur.AjouterLienUrl(GRH_Get, u"/erreur", new TTraitementErreur);
  aiguilleur.AjouterLienUrl(GRH_Get, u"/champs", new TTraitementChamps);
  aiguilleur.AjouterLienUrl(GRH_Post, u"/champs", new TTraitementChamps);
  auto* formulaire = new TTraitementChamps;
  formulaire->GenreCorps = TypeCorpsRequeteHttp::CRH_Formulaire;
  aiguilleur.AjouterLienUrl(GRH_Post, u"/formulaire", formulaire);
  aiguilleur.AjouterLienUrl(GRH_Get, u"/suivi", new TTraitementSuivi);
  aiguilleur.AjouterLienUrl(GRH_Get, u"/entete", new TTraitementEnteteForge);
  auto* prive = new TTraitementTexte(u"prive", u"text/plain");
  prive->DefinirIpsAutorisees(u"127.0.0.1");
  aiguilleur.AjouterLienUrl(GRH_Get, u"/prive", prive);
  if (!racine.empty()) aiguilleur.AjouterFiltre(new TFiltreFichiers, new TTraitementFichiers(racine));
  std::unique_ptr<TJournauxEssai> journauxEssai;
  if (!journaux.empty()) journauxEssai = std::make_unique<TJournauxEssai>(serveur, journaux);
  if (!dossier.empty()) aiguilleur.DefinirTraitementParDefaut(GRH_Get, new TTraitementRequeteHttpFichier(dossier));
  std::unique_ptr<TDeclarationFichiersHttp> declaration;
  TVlmGestionnaireTraductionHttp traductions;
  if (fichiersInternet) {
    try {
      declaration = std::make_unique<TDeclarationFichiersHttp>(u"Espace\\Declaration\\main.xml", u"", u"ServeurHttp");
    } catch (const Exception& e) {
      std::printf("ERREUR %s\n", VersUtf8(e.Message()).c_str());
      return 1;
    }
    if (declaration->ExisteFichiersIncorrects()) {
      std::printf("ERREUR %s\n", VersUtf8(declaration->GetMessageFichiersIncorrects()).c_str());
      return 1;
    }
    aiguilleur.DefinirTraitementParDefaut(GRH_Get, new TTraitementRequeteFichierHttpPublie(declaration.get()));
    aiguilleur.AjouterFiltre(new TFiltreRequeteFichierTraduction, new TTraitementRequeteFichierTraduction(&traductions));
    aiguilleur.AjouterFiltre(new TFiltrePageEspace, new TTraitementPageEspace(declaration.get(), &traductions));
  }

  try {
    serveur.Demarrer();
  } catch (const std::exception& e) {
    std::printf("ERREUR %s\n", e.what());
    return 1;
  }
  std::printf("PRET %u\n", static_cast<unsigned>(serveur.PortEcoute()));
  std::fflush(stdout);
  bool arret = false;
  TSurveillanceSignauxArret signaux([&arret]() { arret = true; });
  while (!arret) TraiterMessages();
  serveur.Arreter();
  return 0;
}
