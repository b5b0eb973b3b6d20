// The letters sent, on the test base with the real external-file service in
// a program folder of its own: a letter's document stored as a file of kind
// 3 and read back, the letters without document, the deletions with the
// deletion mode on and off, the cascades to communications and replacement
// requests (journaled when a row fails), the deletions by date, a deleted
// person's letters, the array modifications and the registrations. The
// communications' and replacement requests' services are recording doubles
// that change the rows they are asked to.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/communication/ImplServiceCP_LettreEnvoyee.h"
#include "services/communication/ImplServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceCP_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"

namespace ServicesLettresEnvoyeesTest {

namespace fs = std::filesystem;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

// Refuses every external file whose path begins with APrefixe, whatever
// its rank: the search of a free path must give up.
class TRefusChemins final : public THookXi {
 public:
  TRefusChemins(TXi* AXi, Chaine APrefixe) : THookXi(AXi), FPrefixe(std::move(APrefixe)) {}
  bool AvantCreation(uint32_t, const void* ARecord) override {
    return static_cast<const TypeFichierExterne*>(ARecord)->CheminRelatif.rfind(FPrefixe, 0) != 0;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  Chaine FPrefixe;
};

class LettresEnvoyees : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PreparerFichiersExternes("/tmp/mk-lettres-envoyees-XXXXXX", {{3, u"Courrier", {}}}));
    SimulerCascades();
    CreerService<TServiceFichierExterne>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceLettreEnvoyee>(B->Liste(), &Base(), B->NetBase(), true);
    S = ServicesInvocables::Service<IServiceLettreEnvoyee>(B->Liste());
    Local = ServicesInvocables::Service<IServiceLettreEnvoyeeLocal>(B->Liste());
    Serveur = ServicesInvocables::Service<IServiceLettreEnvoyeeServeur>(B->Liste());
    Responsable = LigneBrute(*Base().XiResponsable(), TypeResponsable{});
    Eleve = LigneBrute(*Base().XiEleve(), TypeEleve{});
  }
  void TearDown() override {
    S = nullptr;
    Local = nullptr;
    Serveur = nullptr;
    LibererFichiersExternes();
  }

  // The communications' deletion deletes the rows, refusing the one of
  // number CommunicationRefusee; the requests' change writes the letter
  // number given, refusing the one of number DemandeRefusee.
  void SimulerCascades() {
    D->Simuler(DescriptionServiceCommunication, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceCommunication, ASlot, u"SupprimerTableau")) return;
      *static_cast<IPtr<IResultat>*>(A[0]) = TServiceLocal::OperationTableau(
          GenreTableau::Suppression, Comptage::Succes, *Base().XiCommunication(), Tableau(A, 1),
          *static_cast<const TypeOptionOperationTableau*>(A[2]), [this](uint32_t N) {
            if (N == CommunicationRefusee)
              throw EResultat(IPtr<IResultat>(new TResultatBaseSuppressionElementImpossible()));
            Base().XiCommunication()->Supprimer(N);
          });
    });
    D->Simuler(DescriptionServiceInfosDemandeRemplacement, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceInfosDemandeRemplacement, ASlot, u"ModifierLettreEnvoyeeTableau")) return;
      const uint32_t lettre = *static_cast<const uint32_t*>(A[2]);
      *static_cast<IPtr<IResultat>*>(A[0]) = TServiceLocal::OperationTableau(
          GenreTableau::Modification, Comptage::Succes, *Base().XiInfosDemandeRemplacement(), Tableau(A, 1),
          *static_cast<const TypeOptionOperationTableau*>(A[3]), [this, lettre](uint32_t N) {
            if (N == DemandeRefusee) throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
            LignesEssai::Changer(*Base().XiInfosDemandeRemplacement(), N,
                                 [lettre](TypeInfosDemandeRemplacement& R) { R.NumeroLettreEnvoyee = lettre; });
          });
    });
  }

  TXiLettreEnvoyee& Lettres() const { return *Base().XiLettreEnvoyee(); }
  TXiFichierExterne& Fichiers() const { return *Base().XiFichierExterne(); }
  TypeLettreEnvoyeeCP Lettre(uint32_t ANumero) const { return Lire(Lettres(), ANumero); }
  TypeFichierExterne Fichier(uint32_t ANumero) const { return Lire(Fichiers(), ANumero); }
  fs::path Racine() const { return Programme / "Courrier"; }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Lettres(), &Fichiers()}); }
  void VerifierEchecJournalise(bool ARefuserCommunication);

  // A letter to the guardian about the pupil, with its document.
  uint32_t Envoyer(const Chaine& ANomFichier, const std::string& AOctets, TDateTime ADate = 45000.0) {
    uint32_t numero = 0;
    auto flux = FluxEssai(AOctets);
    S->Creer(ANomFichier, flux.get(), GIM_Responsable, u"M. DURAND", Responsable, GIM_Eleve, u"DURAND Léa", u"6A",
             Eleve, TypeCategorieMessage(0), ADate, u"Convocation", 0, 0, TypeMediaLettreEnvoyee{MLE_Lettre},
             TypeProduitMessage{}, numero);
    return numero;
  }
  uint32_t EnvoyerSansFichier(const Chaine& ALibelle, TDateTime ADate = 45000.0) {
    uint32_t numero = 0;
    Local->CreerSansFichier(GIM_Responsable, u"M. DURAND", Responsable, GIM_Eleve, u"DURAND Léa", u"6A", Eleve,
                            TypeCategorieMessage(0), ADate, ALibelle, 0, TypeMediaLettreEnvoyee{MLE_Courriel},
                            TypeProduitMessage{}, numero);
    return numero;
  }

  IPtr<IServiceLettreEnvoyee> S;
  IPtr<IServiceLettreEnvoyeeLocal> Local;
  IPtr<IServiceLettreEnvoyeeServeur> Serveur;
  uint32_t Responsable = 0;
  uint32_t Eleve = 0;
  uint32_t CommunicationRefusee = 0;
  uint32_t DemandeRefusee = 0;
};

TEST_F(LettresEnvoyees, CreationAvecDocumentLuEtRefusSansNomNiFlux) {
  const uint32_t numero = Envoyer(u"Lettres\\convocation_durand.pdf", "%PDF lettre");
  const TypeLettreEnvoyeeCP lettre = Lettre(numero);
  EXPECT_EQ(lettre._GenreDestinataire, static_cast<int32_t>(GIM_Responsable));
  EXPECT_EQ(lettre.NumeroDestinataire, Responsable);
  EXPECT_EQ(lettre._GenreCible, static_cast<int32_t>(GIM_Eleve));
  EXPECT_EQ(lettre.NumeroCible, Eleve);
  EXPECT_EQ(lettre.NomClasseCible, u"6A");
  EXPECT_EQ(lettre.LibelleLettreType, u"Convocation");
  EXPECT_EQ(lettre.DateEnvoi, 45000.0);
  EXPECT_TRUE(lettre.Media.Contient(MLE_Lettre));
  const TypeFichierExterne fichier = Fichier(lettre.NumeroFichierExterne);
  EXPECT_EQ(fichier.Genre, 3u);
  EXPECT_EQ(fichier.CheminRelatif, u"Lettres\\convocation_durand.pdf");
  EXPECT_EQ(LireFichierEssai(Racine() / "Lettres" / "convocation_durand.pdf"), "%PDF lettre");
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(Serveur->RecupererStreamFichier(numero, flux), nullptr);
  EXPECT_EQ(ContenuFluxEssai(flux), "%PDF lettre");

  // No name or no stream: refused before anything is written.
  const std::string avant = Etat();
  uint32_t autre = 0;
  auto contenu = FluxEssai("x");
  EXPECT_EQ(MessageDe([&] {
              S->Creer(u"", contenu.get(), GIM_Responsable, u"", Responsable, GIM_Eleve, u"", u"", Eleve,
                       TypeCategorieMessage(0), 1.0, u"", 0, 0, {}, TypeProduitMessage{}, autre);
            }),
            u"Contexte d'appel incorrect");
  EXPECT_EQ(MessageDe([&] {
              S->Creer(u"b.pdf", nullptr, GIM_Responsable, u"", Responsable, GIM_Eleve, u"", u"", Eleve,
                       TypeCategorieMessage(0), 1.0, u"", 0, 0, {}, TypeProduitMessage{}, autre);
            }),
            u"Contexte d'appel incorrect");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(autre, 0u);
  // A stored kind outside the enumeration raises, nothing written.
  EXPECT_THROW(S->Creer(u"c.pdf", contenu.get(), static_cast<TypeGenreIndividuMessage>(40), u"", 0, GIM_Eleve, u"", u"",
                        Eleve, TypeCategorieMessage(0), 1.0, u"", 0, 0, {}, TypeProduitMessage{}, autre),
               Exception);
  EXPECT_EQ(Etat(), avant);
  // The server read of an absent letter.
  EXPECT_EQ(MessageDe([&] { Serveur->RecupererStreamFichier(numero + 10, flux); }), u"Article inexistant");
}

TEST_F(LettresEnvoyees, SansFichierNumerotesParLibelle) {
  const uint32_t premiere = EnvoyerSansFichier(u"Relance");
  const uint32_t seconde = EnvoyerSansFichier(u"Relance");
  const uint32_t autre = EnvoyerSansFichier(u"Bilan");
  const std::vector<std::pair<uint32_t, Chaine>> attendus = {
      {premiere, u"Relance_SansFichier_1"}, {seconde, u"Relance_SansFichier_2"}, {autre, u"Bilan_SansFichier_1"}};
  for (const auto& [numero, chemin] : attendus) {
    const TypeLettreEnvoyeeCP lettre = Lettre(numero);
    EXPECT_EQ(lettre.NumeroEntete, 0u);
    EXPECT_TRUE(lettre.Media.Contient(MLE_Courriel));
    const TypeFichierExterne fichier = Fichier(lettre.NumeroFichierExterne);
    EXPECT_EQ(fichier.Genre, 3u);
    EXPECT_EQ(fichier.CheminRelatif, chemin);
    EXPECT_EQ(fichier.Taille, 0);
    EXPECT_EQ(fichier.Checksum, u"");
  }
  // Deleting the first frees its path for the next one.
  S->Supprimer(premiere);
  EXPECT_EQ(Fichier(Lettre(EnvoyerSansFichier(u"Relance")).NumeroFichierExterne).CheminRelatif,
            u"Relance_SansFichier_1");
}

// A table that refuses every path of the label: the search stops past as
// many ranks as there are files, and the record's refusal comes back with
// nothing written.
TEST_F(LettresEnvoyees, SansFichierRefuseParLaTableSansBoucler) {
  EnvoyerSansFichier(u"Relance");
  Fichiers().AjouterHook(new TRefusChemins(&Fichiers(), u"Bilan"));
  const std::string avant = Etat();
  EXPECT_THROW(EnvoyerSansFichier(u"Bilan"), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(LettresEnvoyees, SuppressionSelonLeModeEtFichierDejaParti) {
  const uint32_t a = Envoyer(u"a.pdf", "A");
  const uint32_t b = Envoyer(u"b.pdf", "B");
  const uint32_t c = Envoyer(u"c.pdf", "C");
  const uint32_t fichierA = Lettre(a).NumeroFichierExterne;
  const uint32_t fichierB = Lettre(b).NumeroFichierExterne;
  // Mode on (the registry's): row and document go.
  EXPECT_EQ(S->Supprimer(a), nullptr);
  EXPECT_FALSE(Lettres().ArticleExiste(a));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichierA));
  EXPECT_FALSE(fs::exists(Racine() / "a.pdf"));
  // Mode off: the row goes, the document stays; the previous mode answered.
  bool precedent = false;
  EXPECT_EQ(S->ChangeModeSuppressionFichierExterne(false, precedent), nullptr);
  EXPECT_TRUE(precedent);
  S->Supprimer(b);
  EXPECT_FALSE(Lettres().ArticleExiste(b));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichierB));
  EXPECT_EQ(LireFichierEssai(Racine() / "b.pdf"), "B");
  S->ChangeModeSuppressionFichierExterne(true, precedent);
  EXPECT_FALSE(precedent);
  // A letter whose file row is gone deletes without error.
  TypeLettreEnvoyeeCP orpheline = Lettre(c);
  orpheline.NumeroFichierExterne = Fichiers().PlusGrandNumero() + 5;
  const uint32_t d = LigneBrute(Lettres(), orpheline);
  EXPECT_EQ(S->Supprimer(d), nullptr);
  EXPECT_FALSE(Lettres().ArticleExiste(d));
  EXPECT_EQ(LireFichierEssai(Racine() / "c.pdf"), "C");
  EXPECT_EQ(MessageDe([&] { S->Supprimer(d); }), u"Article inexistant");
}

TEST_F(LettresEnvoyees, CascadesCommunicationsEtDemandesDeRemplacement) {
  const uint32_t lettre = Envoyer(u"a.pdf", "A");
  const uint32_t autre = Envoyer(u"b.pdf", "B");
  TypeCommunication communication{};
  communication.NumeroEleve = Eleve;
  communication.NumeroLettreEnvoyee = lettre;
  const uint32_t c1 = LigneBrute(*Base().XiCommunication(), communication);
  const uint32_t c2 = LigneBrute(*Base().XiCommunication(), communication);
  communication.NumeroLettreEnvoyee = autre;
  const uint32_t c3 = LigneBrute(*Base().XiCommunication(), communication);
  TypeInfosDemandeRemplacement demande{};
  demande.NumeroLettreEnvoyee = lettre;
  const uint32_t d1 = LigneBrute(*Base().XiInfosDemandeRemplacement(), demande);

  EXPECT_EQ(S->Supprimer(lettre), nullptr);
  EXPECT_EQ(D->Journal(),
            (std::vector<std::string>{
                "IServiceCommunication.SupprimerTableau([" + std::to_string(c1) + "," + std::to_string(c2) + "],1)",
                "IServiceInfosDemandeRemplacement.ModifierLettreEnvoyeeTableau([" + std::to_string(d1) + "],0,1)",
            }));
  EXPECT_FALSE(Lettres().ArticleExiste(lettre));
  EXPECT_FALSE(Base().XiCommunication()->ArticleExiste(c1));
  EXPECT_FALSE(Base().XiCommunication()->ArticleExiste(c2));
  EXPECT_TRUE(Base().XiCommunication()->ArticleExiste(c3));
  EXPECT_EQ(Lire(*Base().XiInfosDemandeRemplacement(), d1).NumeroLettreEnvoyee, 0u);
}

// A row that a cascade fails to change is journaled and the cascade goes
// on; the reference it keeps then refuses the letter's deletion, and
// everything is rolled back.
void LettresEnvoyees::VerifierEchecJournalise(bool ARefuserCommunication) {
  const uint32_t lettre = Envoyer(u"a.pdf", "A");
  TypeCommunication communication{};
  communication.NumeroEleve = Eleve;
  communication.NumeroLettreEnvoyee = lettre;
  const uint32_t c1 = LigneBrute(*Base().XiCommunication(), communication);
  LigneBrute(*Base().XiCommunication(), communication);
  TypeInfosDemandeRemplacement demande{};
  demande.NumeroLettreEnvoyee = lettre;
  const uint32_t d1 = LigneBrute(*Base().XiInfosDemandeRemplacement(), demande);
  CommunicationRefusee = ARefuserCommunication ? c1 : 0;
  DemandeRefusee = ARefuserCommunication ? 0 : d1;
  const uint32_t identRefuse = ARefuserCommunication ? Base().XiCommunication()->GetIdentDeNumero(c1)
                                                     : Base().XiInfosDemandeRemplacement()->GetIdentDeNumero(d1);
  const Chaine detail = ARefuserCommunication
                            ? IPtr<IResultat>(new TResultatBaseSuppressionElementImpossible())->GetMessage()
                            : IPtr<IResultat>(new TResultatBaseModificationElementImpossible())->GetMessage();
  const auto etat = [this] {
    return TBaseServicesEssai::Etat(
        {&Lettres(), &Fichiers(), Base().XiCommunication(), Base().XiInfosDemandeRemplacement()});
  };
  const std::string avant = etat();

  TJournauxEvenementsRemplaces journaux;
  EXPECT_THROW(S->Supprimer(lettre), Exception);
  // Both steps ran.
  EXPECT_EQ(D->NombreAppels(), 2);
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  const std::string description = VersUtf8(journaux.Evenements()[0].Description);
  EXPECT_NE(description.find("(ident " + std::to_string(Lettres().GetIdentDeNumero(lettre)) + ")"), std::string::npos)
      << description;
  EXPECT_NE(description.find("(ident " + std::to_string(identRefuse) + ")"), std::string::npos) << description;
  EXPECT_EQ(journaux.Evenements()[0].Detail, detail);
  EXPECT_EQ(etat(), avant);
  EXPECT_EQ(LireFichierEssai(Racine() / "a.pdf"), "A");
}

TEST_F(LettresEnvoyees, CommunicationNonSupprimeeJournaliseeEtSuiteExecutee) { VerifierEchecJournalise(true); }

TEST_F(LettresEnvoyees, DemandeNonModifieeJournaliseeEtLettreGardee) { VerifierEchecJournalise(false); }

TEST_F(LettresEnvoyees, SuppressionsParDateEtToutes) {
  const uint32_t avant = Envoyer(u"a.pdf", "A", 44999.5);
  const uint32_t limite = Envoyer(u"b.pdf", "B", 45000.0);
  const uint32_t apres = Envoyer(u"c.pdf", "C", 45001.0);
  const uint32_t sansFichier = EnvoyerSansFichier(u"Relance", 44000.0);
  EXPECT_EQ(S->SupprimerToutesAvant(45000.0, OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(Lettres().ArticleExiste(avant));
  EXPECT_FALSE(Lettres().ArticleExiste(sansFichier));
  EXPECT_TRUE(Lettres().ArticleExiste(limite));
  EXPECT_TRUE(Lettres().ArticleExiste(apres));
  // Counted successes stay 0 even under the answering option.
  const IPtr<IResultat> resultat = S->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(Lettres().NbArticles(), 0u);
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
  EXPECT_FALSE(fs::exists(Racine() / "b.pdf"));
}

TEST_F(LettresEnvoyees, TableauxEtModificationsUnitaires) {
  const uint32_t a = Envoyer(u"a.pdf", "A");
  const uint32_t b = Envoyer(u"b.pdf", "B");
  S->ModifierDateEnvoi(a, 46000.0);
  EXPECT_EQ(Lettre(a).DateEnvoi, 46000.0);
  EXPECT_EQ(S->ModifierMediaTableau({a, b}, TypeMediaLettreEnvoyee{MLE_Lettre, MLE_Courriel}, OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_TRUE(Lettre(b).Media.Contient(MLE_Courriel));
  // Every exception of an element recorded by ModifierMediaTableau: the
  // absent letter is a failure, the present one done.
  const uint32_t absente = b + 10;
  const IPtr<IResultat> media =
      S->ModifierMediaTableau({absente, a}, TypeMediaLettreEnvoyee{MLE_Lettre}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(media));
  EXPECT_TRUE(media->EstErreur());
  EXPECT_EQ(Numeros(Partiel(media)->NumerosEnErreur()), (std::vector<uint32_t>{absente}));
  EXPECT_EQ(Partiel(media)->NombreReussites(), 0);
  EXPECT_FALSE(Lettre(a).Media.Contient(MLE_Courriel));
  // The other array forms pass a plain exception through.
  EXPECT_THROW(S->ModifierLettreTypeTableau({absente}, 0, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_THROW(S->SupprimerTableau({a, absente}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_FALSE(Lettres().ArticleExiste(a));
  EXPECT_EQ(S->ModifierLettreTypeTableau({b}, 0, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(S->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

TEST_F(LettresEnvoyees, PersonneSupprimeeGardeLettreEtNom) {
  const uint32_t aResponsable = Envoyer(u"a.pdf", "A");
  uint32_t surResponsable = 0;
  auto flux = FluxEssai("B");
  S->Creer(u"b.pdf", flux.get(), GIM_Eleve, u"DURAND Léa", Eleve, GIM_Responsable, u"M. DURAND", u"", Responsable,
           TypeCategorieMessage(0), 1.0, u"", 0, 0, {}, TypeProduitMessage{}, surResponsable);
  S->GererSuppressionCibleOuDestinataire(GIM_Responsable, Responsable);
  const TypeLettreEnvoyeeCP lettre = Lettre(aResponsable);
  EXPECT_EQ(lettre.NumeroDestinataire, 0u);
  EXPECT_EQ(lettre.NomDestinataire, u"M. DURAND");
  EXPECT_EQ(lettre.NumeroCible, Eleve);
  const TypeLettreEnvoyeeCP autre = Lettre(surResponsable);
  EXPECT_EQ(autre.NumeroDestinataire, Eleve);
  EXPECT_EQ(autre.NumeroCible, 0u);
  EXPECT_EQ(autre.NomCible, u"M. DURAND");
}

TEST_F(LettresEnvoyees, Enregistrements) {
  const auto masque = [](TListeProxiesServicesInvocables* AListe, const TGUID& AGuid) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(AListe->Proxy(AGuid).get());
    return proxy ? proxy->GetTypesClient() : -2;
  };
  // The school service: its own interfaces, never the common one.
  EXPECT_EQ(masque(B->Liste(), IServiceLettreEnvoyee::IID), 10);
  EXPECT_EQ(masque(B->Liste(), IServiceLettreEnvoyeeServeur::IID), 10);
  EXPECT_EQ(DescriptionServiceLettreEnvoyeeServeur.Methodes[0].Options, 12);
  EXPECT_EQ(masque(B->Liste(), IServiceLettreEnvoyeeLocal::IID), static_cast<int32_t>(0x80000000u));
  EXPECT_TRUE(dynamic_cast<TProxyServiceLocal*>(B->Liste()->Proxy(IServiceLettreEnvoyeeLocal::IID).get()));
  EXPECT_FALSE(B->Liste()->ProxyRecense(IServiceLettreEnvoyeeCP::IID));

  // The common class alone: its interface for every kind of client.
  TBaseServicesEssai seule;
  CreerService<TServiceLettreEnvoyeeCP>(seule.Liste(), &seule.Base(), seule.NetBase(), true);
  EXPECT_EQ(masque(seule.Liste(), IServiceLettreEnvoyeeCP::IID), -1);
  EXPECT_FALSE(seule.Liste()->ProxyRecense(IServiceLettreEnvoyeeServeur::IID));

  // A list that holds the main server's letters keeps them, and its common
  // interface; the server read is this program's all the same.
  TBaseServicesEssai autre;
  TDoublesServices principal(autre.Liste());
  principal.Simuler(DescriptionServiceLettreEnvoyee);
  principal.Simuler(DescriptionServiceLettreEnvoyeeCP);
  principal.Simuler(DescriptionServiceLettreEnvoyeeServeur);
  CreerService<TServiceLettreEnvoyeeCP>(autre.Liste(), &autre.Base(), autre.NetBase(), true);
  CreerService<TServiceLettreEnvoyee>(autre.Liste(), &autre.Base(), autre.NetBase(), true);
  ServicesInvocables::Service<IServiceLettreEnvoyee>(autre.Liste())->Supprimer(3);
  ServicesInvocables::Service<IServiceLettreEnvoyeeCP>(autre.Liste())->Supprimer(4);
  EXPECT_EQ(principal.Journal(),
            (std::vector<std::string>{"IServiceLettreEnvoyee.Supprimer(3)", "IServiceLettreEnvoyeeCP.Supprimer(4)"}));
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(MessageDe([&] {
              ServicesInvocables::Service<IServiceLettreEnvoyeeServeur>(autre.Liste())->RecupererStreamFichier(1, flux);
            }),
            u"Article inexistant");
  EXPECT_EQ(principal.NombreAppels(), 2);
}

}  // namespace ServicesLettresEnvoyeesTest
