#include "web/ServeurHttpViramel.h"

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/JournauxEvenementsHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"
#include "shell/GestionnaireJournauxHttp.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/JournalHttpCommun.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/OptionsLibrairies.h"
#include "shell/VlmGestionnaireTraductionHttp.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ParametresSupport.h"
#include "http/BlackListServeurHttp.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TraitementRequeteAppelFonction.h"
#include "web/TraitementRequeteCAS.h"
#include "web/TraitementRequeteEspace.h"
#include "web/InstallClientRiche.h"
#include "web/TraitementRequeteGadget.h"
#include "web/TraitementRequeteFichierCalendrier.h"
#include "web/TraitementRequeteFichierImage.h"
#include "web/TraitementRequetePagesCommunes.h"
#include "web/TraitementRequeteRurovEra.h"
#include "web/TraitementRequeteTest.h"
#include "web/TraitementRequetesDiagnostic.h"
#include "web/TraitementRequeteUploadFichier.h"

MK_DEFINIR_CLASSE(TServeurHttpViramel, TMkServeurHttp, nullptr)

namespace {

// A periodic text journal of the web server, daily.
TCustomJournal* JournalPeriodique(const Chaine& ANom, const Chaine& AChemin, bool AHorodatage, int32_t ATailleMaxMo,
                                  bool AAdministrable, bool AActif) {
  auto* journal =
      new TJournalHttpPeriodiqueSimple(ANom, AChemin, true, AHorodatage, false, ATailleMaxMo, AAdministrable);
  journal->SetActif(AActif);
  return journal;
}

}  // namespace

TServeurHttpViramel::TServeurHttpViramel(const TypeContexteServeurHttpViramel& AContexte)
    : FContexte(AContexte), FTraductions(std::make_unique<TVlmGestionnaireTraductionHttp>()) {
  if (FContexte.Repertoire.empty()) FContexte.Repertoire = DisqueVolumeInformations::RepertoireApplication();
  if (FContexte.Repertoire.back() != u'/' && FContexte.Repertoire.back() != u'\\') FContexte.Repertoire += u'/';
  const TypeParametresSupport support = LireParametresSupport(FContexte.Persistance.get());
  FAdressesSupport = support.Adresses;
  FCodeSupport = support.Code;
  InitialiserJournaux();
  InitialiserAiguillages();
  InitialiserCompresseurs();
}

TServeurHttpViramel::~TServeurHttpViramel() {
  // The sessions' slots refer to the journals and handlers freed below.
  if (Objet_AnalyseRequeteXML* table = ServicesEchangeWeb().AnalyseRequeteXML) table->DetruireLesSessionsUtilisateurs();
  GestionnaireJournaux()->Vider();
  if (FContexte.FournisseursStatistiques) {
    FContexte.FournisseursStatistiques->Retirer(IPtr<IFournisseurLogStatistiques>(FJournalEvenements.get()));
    FContexte.FournisseursStatistiques->Retirer(IPtr<IFournisseurLogStatistiques>(FJournalConnexions.get()));
  }
  if (FContexte.GestionnaireFichiersPublies) FContexte.GestionnaireFichiersPublies->SetJournal(nullptr);
  FListeJournaux.reset();
  FJournalEvenements.reset();
  FJournalTraces.reset();
  FJournalTracesICS.reset();
  FJournalConnexions.reset();
  // Those the end of the program has already freed are left alone.
  for (auto journal = FJournauxPropres.rbegin(); journal != FJournauxPropres.rend(); ++journal)
    if (TCustomJournal::EstEnregistre(*journal)) delete *journal;
  FJournauxPropres.clear();
  GestionnaireCompresseurs()->Vider();
  FCompresseur.reset();
  FTraductions.reset();
}

Chaine TServeurHttpViramel::CheminJournal(ChaineVue ARelatif) const { return FContexte.Repertoire + Chaine(ARelatif); }

void TServeurHttpViramel::Lister(const IPtr<IAdministrationJournal>& AJournal, const Chaine& ANoeud) {
  if (AJournal) FListeJournaux->AjouterJournal(AJournal, ANoeud);
}

IPtr<IAdministrationJournal> TServeurHttpViramel::Garder(TCustomJournal* AJournal) {
  FJournauxPropres.push_back(AJournal);
  return IPtr<IAdministrationJournal>(static_cast<IAdministrationJournal*>(AJournal));
}

void TServeurHttpViramel::InitialiserJournaux() {
  FListeJournaux = std::make_unique<TListeJournauxHttp>(FContexte.Persistance);

  auto* evenements = new TLogHttpCommunStats(u"Evenements", false, 100,
                                             CheminJournal(u"Journaux/ServeurHttp/Evenements/.log"), u"Evenements");
  Garder(evenements);
  FJournalEvenements = IPtr<TLogHttpCommunStats>(evenements);
  FJournalEvenements->SetActif(true);
  GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(FJournalEvenements.get()));
  if (FContexte.FournisseursStatistiques)
    FContexte.FournisseursStatistiques->Ajouter(IPtr<IFournisseurLogStatistiques>(FJournalEvenements.get()));

  auto* traces = new TTraceHttpCommun(u"Traces", Chaine(), true, 5, CheminJournal(u"Journaux/ServeurHttp/Traces/.txt"));
  Garder(traces);
  FJournalTraces = IPtr<TTraceHttpCommun>(traces);
  auto* tracesICS =
      new TTraceHttpICS(u"TracesICS", Chaine(), true, 5, CheminJournal(u"Journaux/ServeurHttp/TracesICS/.txt"));
  Garder(tracesICS);
  FJournalTracesICS = IPtr<TTraceHttpICS>(tracesICS);
  GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(FJournalTraces.get()));
  GestionnaireJournaux()->AjouterJournal(IPtr<IJournalHttp>(FJournalTracesICS.get()));

  const IPtr<IAdministrationJournal> fichiersExternes = Garder(JournalPeriodique(
      u"FichiersExternes", CheminJournal(u"Journaux/ServeurHttp/FichiersExternes/.log"), true, 5, true, true));
  auto* blacklist = new TJournalHttpHtml(u"Blacklist", Chaine(), false, 20, Chaine(), Chaine(),
                                         CheminJournal(u"Journaux/ServeurHttp/Blacklist/.log"));
  const IPtr<IAdministrationJournal> journalBlacklist = Garder(blacklist);
  blacklist->SetActif(true);
  auto* evenementWeb = TJournalHttpHtml::CreerJournalEvenements(u"EvenementWeb", true, 5,
                                                                CheminJournal(u"Journaux/WebService/Evenements/.log"));
  const IPtr<IAdministrationJournal> journalEvenementWeb = Garder(evenementWeb);
  evenementWeb->SetActif(true);
  auto* connexions = new TJournalHttpXmlStats(u"Connexions", Chaine(), false, 5, Chaine(), u"Connexions",
                                              CheminJournal(u"Journaux/ServeurHttp/Connexions/.xml"), u"Connexions");
  Garder(connexions);
  FJournalConnexions = IPtr<TJournalHttpXmlStats>(connexions);
  FJournalConnexions->SetActif(true);

  Lister(IPtr<IAdministrationJournal>(FJournalEvenements.get()));
  Lister(IPtr<IAdministrationJournal>(FJournalTraces.get()));
  Lister(IPtr<IAdministrationJournal>(FJournalTracesICS.get()), u"TRACES_ICS");
  Lister(Garder(JournalPeriodique(u"Saisie", CheminJournal(u"Journaux/ServeurHttp/Saisies/.log"), true, 5, true, true)),
         u"PARAMETRESTRACESSAISIESERVEURHTTP");
  Lister(Garder(
      JournalPeriodique(u"Exceptions", CheminJournal(u"Journaux/ServeurHttp/Exceptions/.log"), true, 5, false, true)));
  Lister(FContexte.JournalApplication, u"PARAMETRESTRACESAPPLICATIONSERVEURHTTP");
  Lister(Garder(JournalPeriodique(u"ClientCas", CheminJournal(u"Journaux/ServeurHttp/SSO/.log"), true, 5, true, true)));
  Lister(fichiersExternes);
  Lister(FContexte.JournalEvenementCAS);
  Lister(FContexte.JournalFederationIdentiteCAS);
  Lister(journalBlacklist);
  Lister(journalEvenementWeb);
  Lister(Garder(
      JournalPeriodique(u"TracesWeb", CheminJournal(u"Journaux/WebService/Traces/.log"), false, 5, true, false)));
  Lister(Garder(
      JournalPeriodique(u"AccesEspace", CheminJournal(u"Journaux/ServeurHttp/AccesEspace/.log"), true, 5, true, true)));
  Lister(IPtr<IAdministrationJournal>(FJournalConnexions.get()));
  Lister(Garder(JournalPeriodique(u"TracesDebug", CheminJournal(u"Journaux/ServeurHttp/TracesDebug/.txt"), true, 100,
                                  true, false)));

  if (FContexte.GestionnaireFichiersPublies)
    FContexte.GestionnaireFichiersPublies->SetJournal(dynamic_cast<TCustomJournal*>(fichiersExternes.get()));
  if (FContexte.FournisseursStatistiques)
    FContexte.FournisseursStatistiques->Ajouter(IPtr<IFournisseurLogStatistiques>(FJournalConnexions.get()));
}

// Exact paths are kept sorted by the router, so their order here only
// follows the route table; filters are tried in the order they are added,
// the first that accepts a path winning, and their order matters. A space
// page, a function-call entry or a file handler is registered here, at its
// place in the table, when it is built: GET pages first, then the POST
// entries ("appelfonction", "erreursurpost", "uploadfichier", "appelGadget",
// "appelInitCAS", "appelProxyCAS"), then the GET filters and the default.
void TServeurHttpViramel::InitialiserAiguillages() {
  TAiguilleurHttp* aiguilleur = Aiguilleur();

  // Exact GET paths.
  aiguilleur->AjouterLienUrl(GRH_Get, u"", new TTraitementRequetePageCommune(Espace_Commun, u"PublierPageCommune"));
  aiguilleur->AjouterLienUrl(GRH_Get, u"mobile.html",
                             new TTraitementRequetePageCommuneMobile(Espace_Commun, u"PublierPageCommune"));
  static constexpr struct {
    const char16_t* Chemin;
    TypeGenreEspace Espace;
    const char16_t* Parametre;
  } kEspaces[] = {
      {u"professeur.html", Espace_Professeur, u"PublierProfesseur"},
      {u"parent.html", Espace_Parent, u"PublierParent"},
      {u"eleve.html", Espace_Eleve, u"PublierEleve"},
      {u"entreprise.html", Espace_Entreprise, u"PublierEntreprise"},
      {u"academie.html", Espace_Academie, u"PublierAcademie"},
      {u"viescolaire.html", Espace_Etablissement, u"PublierEtablissement"},
      {u"mobile.eleve.html", Mobile_Eleve, u"PublierEleve"},
      {u"mobile.parent.html", Mobile_Parent, u"PublierParent"},
      {u"mobile.professeur.html", Mobile_Professeur, u"PublierProfesseur"},
  };
  for (const auto& espace : kEspaces)
    aiguilleur->AjouterLienUrl(GRH_Get, espace.Chemin,
                               new TTraitementRequeteEspace(espace.Espace, 0, espace.Parametre));
  aiguilleur->AjouterLienUrl(GRH_Get, u"testmobileeleve.html", new TTraitementRequetePageMobile(Espace_Eleve));
  aiguilleur->AjouterLienUrl(GRH_Get, u"testmobileparent.html", new TTraitementRequetePageMobile(Espace_Parent));
  aiguilleur->AjouterLienUrl(GRH_Get, u"testmobileprofesseur.html",
                             new TTraitementRequetePageMobile(Espace_Professeur));
  aiguilleur->AjouterLienUrl(GRH_Get, u"NavigateurNonCompatible.html", new TTraitementRequeteNavigateurIncompatible);
  aiguilleur->AjouterLienUrl(GRH_Get, u"espaceent", new TTraitementRequeteEspaceEnt);
  aiguilleur->AjouterLienUrl(GRH_Get, u"connexionent", new TTraitementRequeteConnexionEnt);
  aiguilleur->AjouterLienUrl(GRH_Get, u"PageMicrosoft", new TTraitementRequetePageMicrosoft);
  FTraitementJournaux = new TTraitementRequeteConsultationJournalHttp(FListeJournaux.get(), FContexte.Repertoire);
  FTraitementConnexions = new TTraitementRequeteConnexionsEnCours;
  aiguilleur->AjouterLienUrl(GRH_Get, u"ConnexionEnCours.html", FTraitementConnexions);
  FTraitementBlacklist = new TTraitementRequeteBlacklistEnCours;
  aiguilleur->AjouterLienUrl(GRH_Get, u"BlacklistEnCours.html", FTraitementBlacklist);
  auto* fichiersPublies = dynamic_cast<TGestionnaireFichiersPubliesRurovEra*>(FContexte.GestionnaireFichiersPublies);
  aiguilleur->AjouterLienUrl(GRH_Get, u"Test.html", new TTraitementRequeteTest(FCodeSupport, fichiersPublies));
  FTraitementJournaux->Inscrire(*aiguilleur, u"log.html");
  AutoriserAccesSupport(false);

  // Exact POST paths, in their table's order; the others arrive with their
  // entries. A POST that matches none is answered 404 by the router (there
  // is no default POST handler).
  // Each takes small forms, but the upload of an announced file: anyone
  // may post before any session is looked at, so each body is capped by
  // what its route needs.
  auto formulaire = [](TTraitementRequeteHttp* ATraitement) {
    ATraitement->GenreCorps = TypeCorpsRequeteHttp::CRH_Formulaire;
    return ATraitement;
  };
  auto* envoiFichier = new TTraitementRequeteUploadFichier;
  envoiFichier->GenreCorps = TypeCorpsRequeteHttp::CRH_Fichier;
  aiguilleur->AjouterLienUrl(GRH_Post, u"appelfonction", formulaire(new TTraitementRequeteAppelFonction));
  aiguilleur->AjouterLienUrl(GRH_Post, u"erreursurpost", formulaire(new TTraitementRequeteErreurSurPost));
  aiguilleur->AjouterLienUrl(GRH_Post, u"uploadfichier", envoiFichier);
  aiguilleur->AjouterLienUrl(GRH_Post, u"appelGadget", formulaire(new TTraitementRequeteAppelGadget));
  aiguilleur->AjouterLienUrl(GRH_Post, u"appelInitCAS", formulaire(new TTraitementRequeteInitCAS));
  aiguilleur->AjouterLienUrl(GRH_Post, u"appelProxyCAS", formulaire(new TTraitementRequeteProxyCAS));

  // GET filters, in order.
  aiguilleur->AjouterFiltre(new TFiltreRequeteFichierTraduction, new TTraitementRequeteFichierTraduction(FTraductions.get()));
  aiguilleur->AjouterFiltre(new TFiltreRequeteFichierCalendrier, new TTraitementRequeteFichierCalendrier);
  aiguilleur->AjouterFiltre(
      new TFiltreRequeteFichiersExternes,
      new TTraitementRequeteFichiersExternes(
          fichiersPublies, dynamic_cast<TCustomJournal*>(FListeJournaux->GetJournal(u"FichiersExternes").get())));
  aiguilleur->AjouterFiltre(new TFiltreRequeteFichierImage, new TTraitementRequeteFichierImage);
  aiguilleur->AjouterFiltre(new TFiltreRequeteInstallGadget, new TTraitementRequeteInstallGadget);
  AjouterFiltreInstallClientRiche(aiguilleur);
  // The dumped requests and answers exist only while debugging.
  if (GOptionsLibrairies.debug)
    aiguilleur->AjouterFiltre(new TFiltreRequeteFichierRequetes,
                              new TTraitementRequeteConsultationRequetes(FContexte.Repertoire));

  // Default GET: the web client's declared files.
  if (FContexte.DeclarationFichiers) {
    auto* fichiers = new TTraitementRequeteFichierHttpPublie(FContexte.DeclarationFichiers);
    // The router frees the default handlers still set when it goes.
    aiguilleur->DefinirTraitementParDefaut(GRH_Get, fichiers);
  }
}

void TServeurHttpViramel::SurPlafondClientAtteint(const TypeClientBlackList& AClient) {
  if (TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList)
    blacklist->AjouterEvenementSurBlackList(AClient, E_A_ConnexionsExcessives);
}

void TServeurHttpViramel::InitialiserCompresseurs() {
  FCompresseur = IPtr<ICompresseurHttp>(new TZCompresseurHttp);
  GestionnaireCompresseurs()->AjouterCompresseur(FCompresseur);
  GestionnaireCompresseurs()->FActif = true;
}

void TServeurHttpViramel::AutoriserAccesSupport(bool ASupport) {
  if (!FTraitementJournaux) return;
  FTraitementJournaux->DefinirIpsAutorisees(ASupport && !FAdressesSupport.empty()
                                                ? Chaine(cAdressesLocales) + u"; " + FAdressesSupport
                                                : Chaine(cAdressesLocales));
}
