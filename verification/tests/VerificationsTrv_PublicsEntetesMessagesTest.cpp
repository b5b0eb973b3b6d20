#include "verification/VerificationsTrv_PublicsEntetesMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBaseTrans.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceCP_Entete.h"
#include "storage/common/TraitementsExternesBase.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsApresChargementTrv.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_PublicsEntetesMessagesTest {

namespace {

constexpr TypeOptionsVerification cDetection = 1U << OV_AvecMessage;
constexpr TypeOptionsVerification cCorrection =
    (1U << OV_AvecCorrection) | (1U << OV_AvecMessage) | (1U << OV_InvocationManuelle);

std::string Texte(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return "(nil)";
  std::string texte = Utf8V(AResultat->GetMessage());
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) texte += "\n" + Texte(fils[i]);
  return texte;
}

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + AMotif.size()))
    ++nombre;
  return nombre;
}

// A row written below the tables' checks (no reference checked), with its
// own ident: the fixtures name on purpose what does not exist.
template <class TTable, class TRecord>
uint32_t Ligne(TTable* ATable, TRecord ARecord, uint32_t AIdent) {
  ARecord.Ident = AIdent;
  return ATable->CreerArticle(ARecord);
}

// The letterhead service of the base's list: writes in the table, or
// refuses every call.
class TServiceEnteteEssai : public TObjetInterfacable, public IServiceEnteteCP {
 public:
  TServiceEnteteEssai(TXiEntete* AEntetes, bool ARefuser)
      : TObjetInterfacable(true), FEntetes(AEntetes), FRefuser(ARefuser) {}
  IServiceEnteteCP* CommeService() { return this; }
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override {
    ++Appels;
    if (FRefuser) throw Exception(u"création refusée");
    ANumeroCree = FEntetes->Creer(AEntete);
  }
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override {
    ++Appels;
    if (FRefuser) throw Exception(u"modification refusée");
    FEntetes->Modifier(ANumeroEntete, AEntete);
  }
  int32_t Appels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEnteteEssai, IServiceEnteteCP>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiEntete* FEntetes;
  bool FRefuser;
};

// The common layer's verifiers of the three tables, as the program declares
// them, followed by the sections of the program's own declarations that
// complete verifiers.
Chaine DeclarationsAvecCompletions() {
  Chaine texte =
      u"verificateur TVerificateurEnteteCP\n table TXiEnteteCP\n couche CP\n"
      u"verificateur TVerificateurLettreEnvoyeeCP\n table TXiLettreEnvoyeeCP\n couche CP\n"
      u"verificateur TVerificateurSMSEnvoyeCP\n table TXiSMSEnvoyeCP\n couche CP\n";
  const Chaine programme = TexteDeclarationsVerificateursBase();
  bool dansCompletion = false;
  size_t debut = 0;
  while (debut < programme.size()) {
    size_t fin = programme.find(u'\n', debut);
    if (fin == Chaine::npos) fin = programme.size();
    const Chaine ligne = programme.substr(debut, fin - debut);
    debut = fin + 1;
    const size_t mot = ligne.find_first_not_of(u" \t");
    if (mot != Chaine::npos && ligne.compare(mot, 12, u"verificateur") == 0) dansCompletion = false;
    if (mot != Chaine::npos && ligne.compare(mot, 9, u"completer") == 0) dansCompletion = true;
    if (dansCompletion) texte += ligne + u"\n";
  }
  return texte;
}

class PublicsEntetesMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerVerificationsPublicsEntetesMessages();
    FBase.reset(TBaseXi::Creer<TBaseXiVlm>(0));
    FBase->SetServices(&FListe);
  }
  void TearDown() override {
    FListe.Vider();
    FBase->SetServices(nullptr);
  }

  // The product layer's verifier over the declarations above.
  std::unique_ptr<TVerificateurBaseVlm> Verificateur() {
    FDeclarations = TDeclarationsVerification::Lire(DeclarationsAvecCompletions());
    FDeclarations->Valider(FBase.get());
    return std::unique_ptr<TVerificateurBaseVlm>(
        TVerificateurBase::Creer<TVerificateurBaseVlm>(FBase.get(), cDetection, FDeclarations.get()));
  }
  std::string Verifier(TVerificateurBase* AVerificateur, TypeOptionsVerification AOptions) {
    IPtr<IErreur> erreur;
    AVerificateur->Verifier(CreerOptionsVerification(AOptions).get(), erreur);
    return Texte(IPtr<IResultat>(erreur));
  }
  TServiceEnteteEssai* RecenserServiceEntete(bool ARefuser) {
    auto* service = new TServiceEnteteEssai(FBase->XiEntete(), ARefuser);
    const IPtr<IInterface> garde(service->CommeService());
    FListe.RecenserProxy(IServiceEnteteCP::IID, service->CommeService());
    return service;
  }
  uint32_t Classe(uint32_t AIdent) {
    TypeClasse classe{};
    classe.Nom = u"Classe " + IntToStr(static_cast<int32_t>(AIdent));
    return Ligne(FBase->XiClasse(), classe, AIdent);
  }

  TListeProxiesServicesInvocables FListe;
  std::unique_ptr<TBaseXiVlm> FBase;
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
};

// The completion adds its checks to the common layer's verifiers, after
// their own (none).
TEST_F(PublicsEntetesMessages, CompletionDesVerificateursCommuns) {
  const std::unique_ptr<TVerificateurBaseVlm> verificateur = Verificateur();
  ASSERT_EQ(verificateur->NombreVerificateursTables(), 3);
  const TVerificateurTable* entetes = verificateur->TrouverVerificateurTable(u"TXiEntete");
  const TVerificateurTable* lettres = verificateur->TrouverVerificateurTable(u"TXiLettreEnvoyee");
  const TVerificateurTable* sms = verificateur->TrouverVerificateurTable(u"TXiSMSEnvoye");
  ASSERT_TRUE(entetes && lettres && sms);
  EXPECT_EQ(entetes->NombreVerificationsArticles(), 0);
  EXPECT_EQ(entetes->NombreVerificationsTable(), 1);
  EXPECT_EQ(lettres->NombreVerificationsArticles(), 2);
  EXPECT_EQ(lettres->NombreVerificationsTable(), 0);
  EXPECT_EQ(sms->NombreVerificationsArticles(), 2);
  EXPECT_EQ(sms->NombreVerificationsTable(), 0);
}

// Each check of a message sent, over one table of cases: a message without
// target passes whoever its recipient is; otherwise the recipient and the
// target must exist in the table of their kind (the low byte of the stored
// kind).
TEST_F(PublicsEntetesMessages, DestinataireEtCibleDesMessagesEnvoyes) {
  TypeEleve eleve{};
  const uint32_t numeroEleve = Ligne(FBase->XiEleve(), eleve, 1);
  TypeResponsable responsable{};
  const uint32_t numeroResponsable = Ligne(FBase->XiResponsable(), responsable, 1);
  struct TCas {
    const char* Nom;
    uint32_t Destinataire;
    int32_t GenreDestinataire;
    uint32_t Cible;
    int32_t GenreCible;
    const char* FauteDestinataire;  // empty: passes
    const char* FauteCible;
  };
  const uint32_t absent = 99;
  const TCas cas[] = {
      {"sans cible, destinataire absent", absent, GIM_Responsable, 0, GIM_Eleve, "", ""},
      {"tous présents", numeroResponsable, GIM_Responsable, numeroEleve, GIM_Eleve, "", ""},
      {"octet haut ignoré", numeroResponsable, 0x0100 | GIM_Responsable, numeroEleve, 0x7F00 | GIM_Eleve, "", ""},
      {"destinataire absent", absent, GIM_Responsable, numeroEleve, GIM_Eleve, "NumeroDestinataire incorrect", ""},
      {"destinataire d'un autre genre", numeroResponsable, GIM_Professeur, numeroEleve, GIM_Eleve,
       "NumeroDestinataire incorrect", ""},
      {"cible absente", numeroResponsable, GIM_Responsable, absent, GIM_Eleve, "", "NumeroCible incorrect"},
      {"genre hors énumération", numeroResponsable, 0x20, numeroEleve, 0x21, "NumeroDestinataire incorrect",
       "NumeroCible incorrect"},
  };
  uint32_t ident = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeSMSEnvoyeCP message{};
    message.JVSMID = u"SMS" + IntToStr(static_cast<int32_t>(++ident));
    message.NumeroDestinataire = c.Destinataire;
    message._GenreDestinataire = c.GenreDestinataire;
    message.NumeroCible = c.Cible;
    message._GenreCible = c.GenreCible;
    const uint32_t numeroSMS = Ligne(FBase->XiSMSEnvoye(), message, ident);
    TypeLettreEnvoyeeCP lettre{};
    lettre.NumeroDestinataire = c.Destinataire;
    lettre._GenreDestinataire = c.GenreDestinataire;
    lettre.NumeroCible = c.Cible;
    lettre._GenreCible = c.GenreCible;
    const uint32_t numeroLettre = Ligne(FBase->XiLettreEnvoyee(), lettre, ident);

    const auto faute = [&](TVerificationArticle* AVerification, TXiClientServeur_* ATable, uint32_t ANumero) {
      std::unique_ptr<TVerificationArticle> verification(AVerification);
      verification->Init(FBase.get(), ATable);
      IPtr<IErreur> erreur;
      verification->Tester(ANumero, nullptr, erreur);
      return erreur ? Utf8V(erreur->GetMessage()) : std::string();
    };
    const auto attendu = [](const char* AFaute, const char* ATable, uint32_t ANumero) {
      return *AFaute == 0 ? std::string()
                          : std::string(AFaute) + " (Table " + ATable + " ArticleNumero " + std::to_string(ANumero) + ")";
    };
    EXPECT_EQ(faute(new TVerificateurDestinataireDeSMSEnvoye(), FBase->XiSMSEnvoye(), numeroSMS),
              attendu(c.FauteDestinataire, "TXiSMSEnvoye", numeroSMS));
    EXPECT_EQ(faute(new TVerificateurCibleDeSMSEnvoye(), FBase->XiSMSEnvoye(), numeroSMS),
              attendu(c.FauteCible, "TXiSMSEnvoye", numeroSMS));
    EXPECT_EQ(faute(new TVerificateurDestinataireDeLettreEnvoyee(), FBase->XiLettreEnvoyee(), numeroLettre),
              attendu(c.FauteDestinataire, "TXiLettreEnvoyee", numeroLettre));
    EXPECT_EQ(faute(new TVerificateurCibleDeLettreEnvoyee(), FBase->XiLettreEnvoyee(), numeroLettre),
              attendu(c.FauteCible, "TXiLettreEnvoyee", numeroLettre));
  }
}

// Through the program's declarations, with correction: the messages whose
// recipient or target is gone are deleted, the one without target stays.
TEST_F(PublicsEntetesMessages, CorrectionDesMessagesEnvoyes) {
  TypeEleve eleve{};
  const uint32_t numeroEleve = Ligne(FBase->XiEleve(), eleve, 1);
  const auto sms = [&](uint32_t AIdent, uint32_t ADestinataire, uint32_t ACible) {
    TypeSMSEnvoyeCP message{};
    message.JVSMID = u"SMS" + IntToStr(static_cast<int32_t>(AIdent));
    message._GenreDestinataire = GIM_Eleve;
    message.NumeroDestinataire = ADestinataire;
    message._GenreCible = GIM_Eleve;
    message.NumeroCible = ACible;
    return Ligne(FBase->XiSMSEnvoye(), message, AIdent);
  };
  const uint32_t sansCible = sms(1, 77, 0);
  const uint32_t valide = sms(2, numeroEleve, numeroEleve);
  const uint32_t cibleAbsente = sms(3, numeroEleve, 77);
  TypeLettreEnvoyeeCP lettre{};
  lettre._GenreDestinataire = GIM_Eleve;
  lettre.NumeroDestinataire = 77;
  lettre._GenreCible = GIM_Eleve;
  lettre.NumeroCible = numeroEleve;
  const uint32_t lettreSansDestinataire = Ligne(FBase->XiLettreEnvoyee(), lettre, 1);
  // An empty letterhead table would be corrected too: a main letterhead
  // keeps this case to the messages.
  TypeEnteteCP entete{};
  entete.Libelle = u"Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  FBase->XiEntete()->SetNumeroEntetePrincipal(Ligne(FBase->XiEntete(), entete, 1));

  const std::unique_ptr<TVerificateurBaseVlm> verificateur = Verificateur();
  const std::string rapport = Verifier(verificateur.get(), cCorrection);
  EXPECT_NE(rapport.find("NumeroCible incorrect (Table TXiSMSEnvoye ArticleNumero " + std::to_string(cibleAbsente) +
                         ")\r\nSuppression article effectuée"),
            std::string::npos)
      << rapport;
  EXPECT_NE(rapport.find("NumeroDestinataire incorrect (Table TXiLettreEnvoyee ArticleNumero " +
                         std::to_string(lettreSansDestinataire) + ")\r\nSuppression article effectuée"),
            std::string::npos)
      << rapport;
  EXPECT_TRUE(FBase->XiSMSEnvoye()->ArticleExiste(sansCible));
  EXPECT_TRUE(FBase->XiSMSEnvoye()->ArticleExiste(valide));
  EXPECT_FALSE(FBase->XiSMSEnvoye()->ArticleExiste(cibleAbsente));
  EXPECT_FALSE(FBase->XiLettreEnvoyee()->ArticleExiste(lettreSansDestinataire));
  // The message without target still names a recipient who does not
  // exist: the reference verification reports it, the business one no more.
  const std::string deuxieme = Verifier(verificateur.get(), cCorrection);
  EXPECT_EQ(deuxieme.find("incorrect"), std::string::npos) << deuxieme;
}

// The main letterhead: an empty table gets "Principal", a table whose main
// number names nothing has its first letterhead in ident order promoted;
// then the check passes.
TEST_F(PublicsEntetesMessages, EntetePrincipal) {
  TServiceEnteteEssai* service = RecenserServiceEntete(false);
  TXiEntete* entetes = FBase->XiEntete();
  const std::unique_ptr<TVerificateurBaseVlm> verificateur = Verificateur();

  EXPECT_EQ(Verifier(verificateur.get(), cDetection),
            "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEnteteCP)\n"
            "Entete principal inexistant (Table TXiEntete)");
  EXPECT_EQ(entetes->NbArticles(), 0u);
  EXPECT_EQ(Verifier(verificateur.get(), cCorrection),
            "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEnteteCP)\n"
            "Entete principal inexistant (Table TXiEntete)");
  ASSERT_EQ(entetes->NbArticles(), 1u);
  const uint32_t principal = entetes->NumeroEntetePrincipal();
  TypeEnteteCP entete;
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(Utf8V(entete.Libelle), "Principal");
  EXPECT_EQ(entete.OrigineCreation, OCE_Pre_Principal);
  // The rest is the table's new letterhead.
  EXPECT_EQ(entete.TailleR, 84u);
  EXPECT_TRUE(entete.AffichageCadre);
  EXPECT_EQ(service->Appels, 1);
  EXPECT_EQ(Verifier(verificateur.get(), cCorrection), "(nil)");

  // Two user letterheads, the second made with the lower ident, and a main
  // number that names none.
  entetes->Vider();
  TypeEnteteCP premier{};
  premier.Libelle = u"Premier";
  const uint32_t numeroPremier = Ligne(entetes, premier, 5);
  TypeEnteteCP second{};
  second.Libelle = u"Second";
  const uint32_t numeroSecond = Ligne(entetes, second, 3);
  entetes->SetNumeroEntetePrincipal(99);
  EXPECT_EQ(Verifier(verificateur.get(), cCorrection),
            "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEnteteCP)\n"
            "Entete principal inexistant (Table TXiEntete)");
  EXPECT_EQ(entetes->NumeroEntetePrincipal(), numeroSecond);
  entetes->LireArticle(numeroSecond, entete);
  EXPECT_EQ(entete.OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(Utf8V(entete.Libelle), "Second");
  EXPECT_EQ(entete.Ident, 3u);
  entetes->LireArticle(numeroPremier, entete);
  EXPECT_EQ(entete.OrigineCreation, OCE_Utilisateur);
  EXPECT_EQ(entetes->NbArticles(), 2u);
  EXPECT_EQ(Verifier(verificateur.get(), cCorrection), "(nil)");
}

// A letterhead correction that keeps failing (the service refuses, or the
// base's list has none) would be tried again for ever: it is cut after the
// bound, reported, and the verification ends; the main letterhead stays
// missing.
TEST_F(PublicsEntetesMessages, CorrectionDEnteteBornee) {
  struct TCas {
    const char* Nom;
    bool AvecService;
    bool AvecEntete;
    const char* Refus;
  };
  const TCas cas[] = {
      {"table vide, service refusant", true, false, "Impossible de créer un entete principal. Pathologique"},
      {"table vide, sans service", false, false, "Impossible de créer un entete principal. Pathologique"},
      {"entête utilisateur, service refusant", true, true,
       "Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que "
       "XiEntete.NumeroEntetePrincipal n'existe pas. XiEntete.NumeroEntetePrincipal invalide ?"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FListe.Vider();
    FBase->XiEntete()->Vider();
    TServiceEnteteEssai* service = c.AvecService ? RecenserServiceEntete(true) : nullptr;
    if (c.AvecEntete) {
      TypeEnteteCP entete{};
      entete.Libelle = u"Utilisateur";
      Ligne(FBase->XiEntete(), entete, 1);
    }
    const std::unique_ptr<TVerificateurBaseVlm> verificateur = Verificateur();
    const std::string rapport = Verifier(verificateur.get(), cCorrection);
    const std::string faute = "Entete principal inexistant (Table TXiEntete)";
    const std::string refus = std::string(c.Refus) + " (Table TXiEntete)";
    EXPECT_EQ(Occurrences(rapport, faute), cNombreMaximumCorrections + 1);
    EXPECT_EQ(Occurrences(rapport, refus), cNombreMaximumCorrections);
    const std::string abandon = "\r\nCorrections abandonnées après 10 passages (Table TXiEntete)";
    EXPECT_TRUE(rapport.size() > abandon.size() &&
                rapport.compare(rapport.size() - abandon.size(), abandon.size(), abandon) == 0)
        << rapport;
    if (service != nullptr) EXPECT_EQ(service->Appels, static_cast<int32_t>(cNombreMaximumCorrections));
    EXPECT_FALSE(FBase->XiEntete()->ArticleExiste(FBase->XiEntete()->NumeroEntetePrincipal()));
    EXPECT_EQ(FBase->XiEntete()->NbArticles(), c.AvecEntete ? 1u : 0u);
  }
}

// The audiences after a load, through the hook the product's base calls:
// a file older than 11.0.0.8, or a base being converted, loses the rows of
// deleted news items and events, and of news members gone; an event row
// naming a pupil (not checked for events) stays.
TEST_F(PublicsEntetesMessages, PublicsApresChargement) {
  TNetBaseTrans netBase(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, FBase.get());
  // The layer's start registers the corrections with its factory.
  TFabriqueVerificateurBaseVlm::Enregistrer(DeclarationsAvecCompletions());
  const IPtr<IVerificationsApresChargement> verifications = GetExtensionTypee<IVerificationsApresChargement>();
  ASSERT_TRUE(verifications);
  // A credential that does not exist has nothing to split: nothing raised.
  EXPECT_NO_THROW(verifications->DupliquerLAuthentifiant(7, FBase.get()));
  struct TCas {
    TypeVersion Version;
    bool Conversion;
    bool Corrige;
  };
  using Type_ProduitMorvaneKelsa::CreerVersion;
  // A missing number counts lower: 11.0.0 is older than 11.0.0.8.
  const TCas cas[] = {
      {CreerVersion({11, 0, 0, 7}), false, true},  {CreerVersion({11, 0, 0}), false, true},
      {CreerVersion({10}), false, true},           {CreerVersion({11, 0, 0, 8}), false, false},
      {CreerVersion({12, 0, 0, 1}), false, false}, {CreerVersion({11, 0, 0, 8}), true, true},
      {CreerVersion({21}), true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(Utf8V(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(c.Version, u".", 0)) +
                 (c.Conversion ? " en conversion" : ""));
    for (TXiClientServeur_* table :
         std::vector<TXiClientServeur_*>{FBase->XiInternetRelationActualitePublic(),
                                         FBase->XiInternetRelationEvenementPublic(), FBase->XiInternetInfosDiverses(),
                                         FBase->XiInternetEvenement(), FBase->XiClasse()})
      table->Vider();
    const uint32_t classe = Classe(1);
    TypeInternetInfosDiverses info{};
    info.Titre = u"Info";
    const uint32_t actualite = Ligne(FBase->XiInternetInfosDiverses(), info, 1);
    TypeInternetEvenement evenementLu{};
    evenementLu.Titre = u"Sortie";
    const uint32_t evenement = Ligne(FBase->XiInternetEvenement(), evenementLu, 1);
    const uint32_t absent = 42;

    TXiInternetRelationActualitePublic* actualites = FBase->XiInternetRelationActualitePublic();
    const auto publicActualite = [&](uint32_t AIdent, uint32_t AActualite, TypeGenreInternetPublic AGenre,
                                     uint32_t APublic) {
      return Ligne(actualites, TypeInternetRelationActualitePublic{0, AActualite, APublic, AGenre, false}, AIdent);
    };
    const uint32_t actualiteGardee = publicActualite(1, actualite, InternetPublic_Classe, classe);
    const uint32_t actualiteSupprimee = publicActualite(2, absent, InternetPublic_Classe, classe);
    const uint32_t actualiteEleveAbsent = publicActualite(3, actualite, InternetPublic_Eleve, absent);

    TXiInternetRelationEvenementPublic* evenements = FBase->XiInternetRelationEvenementPublic();
    const auto publicEvenement = [&](uint32_t AIdent, uint32_t AEvenement, TypeGenreInternetPublic AGenre,
                                     uint32_t APublic) {
      return Ligne(evenements, TypeInternetRelationEvenementPublic{0, AEvenement, APublic, AGenre}, AIdent);
    };
    const uint32_t evenementGarde = publicEvenement(1, evenement, InternetPublic_Classe, classe);
    const uint32_t evenementSupprime = publicEvenement(2, absent, InternetPublic_Classe, classe);
    const uint32_t evenementEleveAbsent = publicEvenement(3, evenement, InternetPublic_Eleve, absent);
    const uint32_t evenementProfesseurAbsent = publicEvenement(4, evenement, InternetPublic_Professeur, absent);

    if (c.Conversion) netBase.DebuterOperation(onb_ConversionDonnees);
    TraitementsExternesBase::TraitementApresChargementPublics(c.Version, &netBase);
    if (c.Conversion) netBase.TerminerOperation(onb_ConversionDonnees);

    EXPECT_TRUE(actualites->ArticleExiste(actualiteGardee));
    EXPECT_EQ(actualites->ArticleExiste(actualiteSupprimee), !c.Corrige);
    EXPECT_EQ(actualites->ArticleExiste(actualiteEleveAbsent), !c.Corrige);
    EXPECT_TRUE(evenements->ArticleExiste(evenementGarde));
    EXPECT_EQ(evenements->ArticleExiste(evenementSupprime), !c.Corrige);
    EXPECT_TRUE(evenements->ArticleExiste(evenementEleveAbsent));
    EXPECT_EQ(evenements->ArticleExiste(evenementProfesseurAbsent), !c.Corrige);
  }
  TFabriqueVerificateurBaseVlm::Retirer();
  EXPECT_FALSE(GetExtensionTypee<IVerificationsApresChargement>());
  // Without the layer registered, the hook does nothing.
  const uint32_t orpheline =
      Ligne(FBase->XiInternetRelationActualitePublic(),
            TypeInternetRelationActualitePublic{0, 77, 1, InternetPublic_Classe, false}, 9);
  TraitementsExternesBase::TraitementApresChargementPublics(Type_ProduitMorvaneKelsa::CreerVersion({11}), &netBase);
  EXPECT_TRUE(FBase->XiInternetRelationActualitePublic()->ArticleExiste(orpheline));
}

// The accounts of a correction after a load: its table's report under one
// "RÉSUMÉ CORRECTIONS" shared by both audience tables.
TEST_F(PublicsEntetesMessages, ComptesDesPublicsApresChargement) {
  TNetBaseTrans netBase(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, FBase.get());
  const uint32_t classe = Classe(1);
  const uint32_t actualite = Ligne(FBase->XiInternetRelationActualitePublic(),
                                   TypeInternetRelationActualitePublic{0, 42, classe, InternetPublic_Classe, false}, 1);
  TypeInternetEvenement evenementLu{};
  const uint32_t evenement = Ligne(FBase->XiInternetEvenement(), evenementLu, 1);
  const uint32_t publicEvenement =
      Ligne(FBase->XiInternetRelationEvenementPublic(),
            TypeInternetRelationEvenementPublic{0, evenement, 42, InternetPublic_Groupe}, 1);
  const TypeVersion version = Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 7});
  IPtr<IErreur> comptes;
  TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(version, &netBase, comptes);
  TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(version, &netBase, comptes);
  ASSERT_TRUE(comptes);
  EXPECT_EQ(Utf8V(comptes->GetMessage()), "RÉSUMÉ CORRECTIONS");
  ASSERT_EQ(comptes->GetResultats().Length(), 2);
  const std::string comptesActualites = Texte(comptes->GetResultats()[0]);
  EXPECT_NE(comptesActualites.find("TABLE TXiInternetRelationActualitePublic"), std::string::npos) << comptesActualites;
  EXPECT_NE(comptesActualites.find("NumeroInternetActualite incorrect (Table TXiInternetRelationActualitePublic "
                                   "ArticleNumero " +
                                   std::to_string(actualite) + ")\r\nSuppression article effectuée"),
            std::string::npos)
      << comptesActualites;
  const std::string comptesEvenements = Texte(comptes->GetResultats()[1]);
  EXPECT_NE(comptesEvenements.find("NumeroPublic incorrect (Table TXiInternetRelationEvenementPublic ArticleNumero " +
                                   std::to_string(publicEvenement) + ")\r\nSuppression article effectuée"),
            std::string::npos)
      << comptesEvenements;
  // A base without a school base object is left alone.
  TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(version, nullptr, comptes);
  EXPECT_EQ(comptes->GetResultats().Length(), 2);
}

}  // namespace

}  // namespace VerificationsTrv_PublicsEntetesMessagesTest
