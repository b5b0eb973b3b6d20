// The letter templates on the test base with the real external-file service
// in a program folder of its own (templates' documents under "Lettres",
// originals under "Originaux"): creation, renaming, a document deleted by
// hand and put back, the originals restored, the deletion with its
// detachment of the school-life rows (their services are recording doubles
// that clear the rows they are asked to), and the registrations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/communication/ImplServiceCP_LettreType.h"
#include "services/communication/ImplServiceTrv_LettreType.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_LettreType.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_LettreType.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "storage/communication/NetTableTrv_LettreType.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

namespace ServicesLettresTypesTest {

namespace fs = std::filesystem;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cContexteIncorrect = u"Contexte d'appel incorrect";
const Chaine cSansRepertoireOriginaux = u"Le répertoire contenant les lettres types originales n'existe pas.";
const Chaine cSansOriginal = u"Le modèle original de la lettre type est introuvable sur le disque.";

void Ecrire(const fs::path& AChemin, const std::string& AContenu) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << AContenu;
}

// The array services a template's deletion calls, in their order.
struct TDetachement {
  const TDescriptionService* Description;
  const char16_t* Methode;
};
const TDetachement kDetachements[] = {
    {&DescriptionServiceLettreEnvoyee, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceAbsenceEleve, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceAbsenceEleve, u"ModifierLettreTypeEntrepriseTableau"},
    {&DescriptionServiceAbsenceInternat, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceAbsenceRepas, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceMotifAbsenceEleve, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceMotifRetard, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceNaturePunition, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceNatureSanction, u"ModifierLettreTypeTableau"},
    {&DescriptionServicePunition, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceRetard, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceRetard, u"ModifierLettreTypeEntrepriseTableau"},
    {&DescriptionServiceSanction, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceSuiviAbsenceRetard, u"ModifierLettreTypeTableau"},
    {&DescriptionServiceSuiviStage, u"ModifierLettreTypeTableau"},
};

class LettresTypes : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    // The templates' kind under "Lettres", its originals under "Originaux".
    ASSERT_NO_FATAL_FAILURE(
        PreparerFichiersExternes("/tmp/mk-lettres-types-XXXXXX", {{2, u"Lettres", {}, u"Originaux"}}));
    SimulerDetachements();
    CreerService<TServiceFichierExterne>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceLettreType>(B->Liste(), &Base(), B->NetBase());
    S = ServicesInvocables::Service<IServiceLettreType>(B->Liste());
    Serveur = ServicesInvocables::Service<IServiceLettreTypeServeur>(B->Liste());
  }
  void TearDown() override {
    S = nullptr;
    Serveur = nullptr;
    LibererFichiersExternes();
  }

  // The doubles of the array services clear the template of the absences
  // they are handed, as the absences' service would; the others only
  // record.
  void SimulerDetachements() {
    for (const TDetachement& d : kDetachements) {
      if (d.Description != &DescriptionServiceAbsenceEleve) {
        D->Simuler(*d.Description);
        continue;
      }
      D->Simuler(DescriptionServiceAbsenceEleve, [this](int32_t ASlot, void* const* A) {
        const bool famille = Methode(DescriptionServiceAbsenceEleve, ASlot, u"ModifierLettreTypeTableau");
        if (!famille && !Methode(DescriptionServiceAbsenceEleve, ASlot, u"ModifierLettreTypeEntrepriseTableau")) return;
        for (const uint32_t absence : Tableau(A, 1))
          LignesEssai::Changer(*Base().XiAbsenceEleve(), absence, [&](TypeAbsenceEleve& AAbsence) {
            (famille ? AAbsence.NumeroLettreType : AAbsence.NumeroLettreTypeEntreprise) =
                *static_cast<const uint32_t*>(A[2]);
          });
      });
    }
  }

  TXiLettreType& Lettres() const { return *Base().XiLettreType(); }
  fs::path Document(const std::string& ANom) const { return Programme / "Lettres" / ANom; }

  // A template of the user, its document "ANom" holding AContenu.
  uint32_t Creer(const Chaine& ANom, const std::string& AContenu, const Chaine& ALibelle) {
    auto flux = FluxEssai(AContenu);
    uint32_t numero = 0;
    EXPECT_EQ(
        S->Creer(ANom, flux.get(), OCLT_Utilisateur, ALibelle, CM_Retard, 0, 7, 45000.5, GIM_Responsable, GIM_Eleve,
                 true, TypeProduitsMessage(), TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP}, numero),
        nullptr);
    return numero;
  }

  std::string Rangees() const { return TBaseServicesEssai::Etat({&Lettres(), Base().XiFichierExterne()}); }

  IPtr<IServiceLettreType> S;
  IPtr<IServiceLettreTypeServeur> Serveur;
};

// ---- Creation

TEST_F(LettresTypes, CreerRangeLeDocumentEnGenreDeux) {
  const uint32_t lettre = Creer(u"Convocation.odt", "modele", u"Convocation");
  ASSERT_NE(lettre, 0u);
  const TypeLettreTypeCP l = Lire(Lettres(), lettre);
  EXPECT_EQ(l.Libelle, u"Convocation");
  EXPECT_EQ(l._OrigineCreation, OCLT_Utilisateur);
  EXPECT_EQ(l._Categorie, CM_Retard);
  EXPECT_EQ(l._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(l._GenreCible, GIM_Eleve);
  EXPECT_EQ(l.DelaiLettreTypeSuivante, 7u);
  EXPECT_EQ(l._OptionsVisibilite, (1u << OVM_Client) | (1u << OVM_HTTP));
  EXPECT_TRUE(l.FichierPresent);
  EXPECT_TRUE(l.EstExtrait);
  EXPECT_TRUE(l.ProposeeParDefaut);
  EXPECT_EQ(l.NumeroEntete, 0u);
  const TypeFichierExterne f = Lire(*Base().XiFichierExterne(), l.NumeroFichierExterne);
  EXPECT_EQ(f.Genre, 2u);
  EXPECT_EQ(f.CheminRelatif, u"Convocation.odt");
  EXPECT_EQ(LireFichierEssai(Document("Convocation.odt")), "modele");
}

TEST_F(LettresTypes, CreerSansNomOuSansFluxRefuseSansRienEcrire) {
  const std::string avant = Rangees();
  auto flux = FluxEssai("x");
  uint32_t numero = 0;
  const auto creer = [&](const Chaine& ANom, TFluxSerialisable* AFlux) {
    return MessageDe([&] {
      S->Creer(ANom, AFlux, OCLT_Utilisateur, u"L", CM_Retard, 0, 0, 0, GIM_Responsable, GIM_Eleve, false,
               TypeProduitsMessage(), TypeOptionsVisibiliteMessage(), numero);
    });
  };
  EXPECT_EQ(creer(u"", flux.get()), cContexteIncorrect);
  EXPECT_EQ(creer(u"L.odt", nullptr), cContexteIncorrect);
  EXPECT_EQ(Rangees(), avant);
  EXPECT_FALSE(fs::exists(Document("L.odt")));
}

// ---- Changes of the document

TEST_F(LettresTypes, RenommerLeFichierDonneLeLibelleSansExtension) {
  const uint32_t lettre = Creer(u"Ancien.odt", "modele", u"Ancien");
  ASSERT_EQ(S->ModifierNomFichier(lettre, u"Relance.odt"), nullptr);
  EXPECT_EQ(Lire(Lettres(), lettre).Libelle, u"Relance");
  EXPECT_EQ(LireFichierEssai(Document("Relance.odt")), "modele");
  EXPECT_FALSE(fs::exists(Document("Ancien.odt")));

  struct Cas {
    const char16_t* nom;
    const char16_t* libelle;
  };
  const Cas kCas[] = {{u"Relance.odt", u"Relance"},
                      {u"Sous/Relance.v2.odt", u"Sous/Relance.v2"},
                      {u"Dossier.v2/Relance", u"Dossier.v2/Relance"},
                      {u"Sans", u"Sans"}};
  for (const Cas& c : kCas) EXPECT_EQ(TServiceLettreTypeCP::NomSansExtension(c.nom), c.libelle) << VersUtf8(c.nom);
}

TEST_F(LettresTypes, DocumentEffaceALaMainPuisRemis) {
  const uint32_t lettre = Creer(u"Avis.odt", "avis", u"Avis");
  fs::remove(Document("Avis.odt"));
  TFluxSerialisable* flux = nullptr;
  EXPECT_THROW(Serveur->RecupererStreamFichier(lettre, flux), Exception);
  EXPECT_EQ(flux, nullptr);
  EXPECT_FALSE(Lire(Lettres(), lettre).FichierPresent);

  Ecrire(Document("Avis.odt"), "avis");
  ASSERT_EQ(Serveur->RecupererStreamFichier(lettre, flux), nullptr);
  EXPECT_EQ(ContenuFluxEssai(flux), "avis");
  EXPECT_TRUE(Lire(Lettres(), lettre).FichierPresent);
}

TEST_F(LettresTypes, NouveauContenuRemetLaPresence) {
  const uint32_t lettre = Creer(u"Avis.odt", "avis", u"Avis");
  ASSERT_EQ(S->ModifierFichierPresent(lettre, false), nullptr);
  auto flux = FluxEssai("nouveau");
  ASSERT_EQ(S->ModifierStreamFichier(lettre, flux.get(), false), nullptr);
  EXPECT_EQ(LireFichierEssai(Document("Avis.odt")), "nouveau");
  EXPECT_TRUE(Lire(Lettres(), lettre).FichierPresent);
  EXPECT_EQ(MessageDe([&] { S->ModifierStreamFichier(lettre, nullptr, false); }), cContexteIncorrect);
  EXPECT_EQ(MessageDe([&] { S->ModifierEnregistrementStreamFichier(lettre, nullptr); }), cContexteIncorrect);
}

// ---- The built-in templates

// The default rows make a built-in template from the document the
// installation put in the templates' folder (the template's own document a
// copy of it); a template whose document was changed or lost meanwhile gets
// the installation's one again at the next refresh, through the school's
// own interface.
TEST_F(LettresTypes, DocumentDUnModeleFourniRemisParLeRafraichissement) {
  Ecrire(Document("ABS_ENV.COU"), "modèle installé");
  const std::unique_ptr<TGestionnaireArticlesInitiauxLettreType> initiaux(
      new TGestionnaireArticlesInitiauxLettreType(&Base(), PMK_VIRAMEL, false));
  initiaux->InitialiserArticlesPredefinis(false);
  const uint32_t lettre =
      NumeroDeCle(Lettres().FIndexLibelleGenreDestinataire, {u"1er envoi-Absence", int32_t{GIM_Responsable}});
  ASSERT_NE(lettre, 0u);
  const uint32_t fichier = Lire(Lettres(), lettre).NumeroFichierExterne;
  TXiFichierExterne& fichiers = *Base().XiFichierExterne();
  const fs::path document = CheminNatif(fichiers.GetCheminComplet(fichier));
  ASSERT_NE(document, Document("ABS_ENV.COU"));
  const auto synchronise = [&] {
    bool present = false;
    return fichiers.EstPresentEtSynchronise(fichier, present) && present;
  };
  ASSERT_TRUE(synchronise());

  const struct {
    const char* nom;
    std::function<void()> alterer;
  } cas[] = {
      {"changé", [&] { Ecrire(document, "changé à la main"); }},
      {"perdu", [&] { fs::remove(document); }},
  };
  for (const auto& c : cas) {
    c.alterer();
    ASSERT_FALSE(synchronise()) << c.nom;
    initiaux->InitialiserArticlesPredefinis(false);
    EXPECT_EQ(Lettres().NbArticles(), 1u) << c.nom;
    EXPECT_EQ(Lire(Lettres(), lettre).NumeroFichierExterne, fichier) << c.nom;
    EXPECT_TRUE(synchronise()) << c.nom;
    EXPECT_EQ(LireFichierEssai(document), "modèle installé") << c.nom;
  }
}

// ---- Field changes

TEST_F(LettresTypes, ProposeeParDefautTableauEtCategorieControlee) {
  const uint32_t a = Creer(u"A.odt", "a", u"A");
  const uint32_t b = Creer(u"B.odt", "b", u"B");
  EXPECT_EQ(S->ModifierProposeeParDefautTableau({a, b}, false, OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(Lire(Lettres(), a).ProposeeParDefaut);
  EXPECT_FALSE(Lire(Lettres(), b).ProposeeParDefaut);
  // Only an element's EResultat is recorded: a missing row goes to the
  // caller, the elements before it changed.
  EXPECT_THROW(S->ModifierProposeeParDefautTableau({a, 999}, true, OOT_ContinuerSiErreur), Exception);
  EXPECT_TRUE(Lire(Lettres(), a).ProposeeParDefaut);
  // With the option that always answers, an empty partial result: no
  // success is counted.
  const IPtr<IResultatOperationTableau> partiel = ResultatsServicesEssai::Partiel(
      S->ModifierProposeeParDefautTableau({b}, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_TRUE(Lire(Lettres(), b).ProposeeParDefaut);

  ASSERT_EQ(S->ModifierCategorie(a, CM_Absence), nullptr);
  EXPECT_EQ(Lire(Lettres(), a)._Categorie, CM_Absence);
  EXPECT_THROW(S->ModifierCategorie(a, static_cast<TypeCategorieMessage>(200)), ERangeError);
  EXPECT_EQ(Lire(Lettres(), a)._Categorie, CM_Absence);
}

// ---- The originals

TEST_F(LettresTypes, RestaurerSansDossierOuSansOriginalNeChangeRien) {
  const uint32_t lettre = Creer(u"Retenue.odt", "modifiee", u"Retenue");
  const std::string avant = Rangees();
  EXPECT_EQ(MessageDe([&] { S->RestaurerLettreOriginale(lettre); }), cSansRepertoireOriginaux);
  fs::create_directories(Programme / "Originaux");
  Ecrire(Programme / "Originaux" / "Autre.odt", "autre");
  EXPECT_EQ(MessageDe([&] { S->RestaurerLettreOriginale(lettre); }), cSansOriginal);
  EXPECT_EQ(Rangees(), avant);
  EXPECT_EQ(LireFichierEssai(Document("Retenue.odt")), "modifiee");
}

TEST_F(LettresTypes, RestaurerRemetLOriginalEtGardeLAncienContenu) {
  const uint32_t lettre = Creer(u"Retenue.odt", "modifiee", u"Retenue");
  Ecrire(Programme / "Originaux" / "Retenue.odt", "originale");
  ASSERT_EQ(S->ModifierFichierPresent(lettre, false), nullptr);
  ASSERT_EQ(S->RestaurerLettreOriginale(lettre), nullptr);
  EXPECT_EQ(LireFichierEssai(Document("Retenue.odt")), "originale");
  EXPECT_EQ(LireFichierEssai(Programme / "Originaux" / "Retenue.odt"), "originale");
  const TypeLettreTypeCP l = Lire(Lettres(), lettre);
  EXPECT_TRUE(l.FichierPresent);
  const TypeFichierExterne f = Lire(*Base().XiFichierExterne(), l.NumeroFichierExterne);
  EXPECT_EQ(f.Taille, 9);
  // The previous content waits in the staging folder under the file's ident.
  EXPECT_EQ(
      LireFichierEssai(fs::path(VersUtf8(TServiceFichierExterne::RepertoireRollBack())) / std::to_string(f.Ident)),
      "modifiee");
}

// ---- Deletion

TEST_F(LettresTypes, SupprimerDetacheToutEtGardeLesAbsences) {
  const uint32_t lettre = Creer(u"Relance.odt", "relance", u"Relance");
  const uint32_t precedente = Creer(u"Avant.odt", "avant", u"Avant");
  const uint32_t autre = Creer(u"Autre.odt", "autre", u"Autre");
  ASSERT_EQ(S->ModifierIdentLettreTypeSuivante(precedente, Lire(Lettres(), lettre).Ident), nullptr);
  TypeAbsenceEleve modele{};
  modele.NumeroLettreType = lettre;
  modele.NumeroLettreTypeEntreprise = autre;
  const uint32_t a1 = LigneBrute(*Base().XiAbsenceEleve(), modele);
  ASSERT_NE(a1, 0u);
  modele.NumeroLettreTypeEntreprise = lettre;
  modele.PlaceDebut = 10;
  const uint32_t a2 = LigneBrute(*Base().XiAbsenceEleve(), modele);
  ASSERT_NE(a2, 0u);
  const uint32_t fichier = Lire(Lettres(), lettre).NumeroFichierExterne;

  ASSERT_EQ(S->Supprimer(lettre), nullptr);

  EXPECT_FALSE(Lettres().ArticleExiste(lettre));
  EXPECT_EQ(Lire(Lettres(), precedente).IdentLettreTypeSuivante, 0u);
  EXPECT_FALSE(Base().XiFichierExterne()->ArticleExiste(fichier));
  EXPECT_FALSE(fs::exists(Document("Relance.odt")));
  ASSERT_TRUE(Base().XiAbsenceEleve()->ArticleExiste(a1));
  ASSERT_TRUE(Base().XiAbsenceEleve()->ArticleExiste(a2));
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a1).NumeroLettreType, 0u);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a1).NumeroLettreTypeEntreprise, autre);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a2).NumeroLettreTypeEntreprise, 0u);
  // Each array service once, in order, with template 0 and
  // OOT_ContinuerSiErreur.
  std::vector<std::string> attendu;
  for (const TDetachement& d : kDetachements) {
    std::string tableau = "[]";
    if (d.Description == &DescriptionServiceAbsenceEleve)
      tableau = Liste(std::u16string(d.Methode) == u"ModifierLettreTypeTableau" ? std::vector<uint32_t>{a1, a2}
                                                                                : std::vector<uint32_t>{a2});
    attendu.push_back(VersUtf8(d.Description->Nom) + "." + VersUtf8(d.Methode) + "(" + tableau + ",0,1)");
  }
  EXPECT_EQ(D->Journal(), attendu);
}

TEST_F(LettresTypes, UnDetachementRefuseEstJournaliseEtLaSuiteContinue) {
  const uint32_t lettre = Creer(u"Relance.odt", "relance", u"Relance");
  TypeMotifRetard motif{};
  motif.NumeroLettreType = lettre;
  const uint32_t m = LigneBrute(*Base().XiMotifRetard(), motif);
  // The reasons' service refuses the row and says so in its result.
  D->Simuler(DescriptionServiceMotifRetard, [m](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceMotifRetard, ASlot, u"ModifierLettreTypeTableau")) return;
    IPtr<IResultat> partiel;
    ResultatBase::CreerResultatModificationTableauPartielle(false, partiel);
    InterfaceComme<IEditionResultatOperationTableau>(partiel)->AjouterResultatElement(
        IPtr<IResultat>(new TResultatBaseModificationElementImpossible()), m, true);
    *static_cast<IPtr<IResultat>*>(A[0]) = partiel;
  });
  const std::string rangees = Rangees();
  std::vector<TEvenementEssai> evenements;
  {
    const TJournauxEvenementsRemplaces journaux;
    // The row still names the template: the table refuses the deletion at the
    // end, after every other service was asked.
    EXPECT_THROW(S->Supprimer(lettre), Exception);
    evenements = journaux.Evenements();
  }

  EXPECT_EQ(D->NombreAppels(), static_cast<int32_t>(std::size(kDetachements)));
  ASSERT_EQ(evenements.size(), 1u);
  const std::string description = VersUtf8(evenements[0].Description);
  EXPECT_NE(description.find("\"Relance\""), std::string::npos) << description;
  EXPECT_NE(description.find("article " + std::to_string(m)), std::string::npos) << description;
  EXPECT_NE(description.find("IServiceMotifRetard.ModifierLettreTypeTableau"), std::string::npos) << description;
  EXPECT_NE(VersUtf8(evenements[0].Detail).find("Modification impossible"), std::string::npos);
  EXPECT_EQ(Rangees(), rangees);
  EXPECT_TRUE(fs::exists(Document("Relance.odt")));
}

TEST_F(LettresTypes, SupprimerTableauEnregistreLesRefusSansCompterDeReussite) {
  const uint32_t lettre = Creer(u"Relance.odt", "relance", u"Relance");
  // A built-in template: the table refuses its deletion.
  const uint32_t protegee = Creer(u"Pre.odt", "pre", u"Pre");
  Lettres().AjouterLettreTypeProtegee(protegee);
  const IPtr<IResultat> resultat = S->SupprimerTableau({lettre, protegee}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = ResultatsServicesEssai::Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{protegee});
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_FALSE(Lettres().ArticleExiste(lettre));
  EXPECT_TRUE(Lettres().ArticleExiste(protegee));
  // SupprimerToutes leaves the protected template alone.
  EXPECT_EQ(S->SupprimerToutes(OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(Lettres().ArticleExiste(protegee));
}

// ---- Registrations

std::string Etat(TListeProxiesServicesInvocables* AListe, const TGUID& AGuid, IInterface* AObjet) {
  if (!AListe->ProxyRecense(AGuid)) return "absent";
  const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(AListe->Proxy(AGuid).get());
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  const char* qui = !implementation ? "aucun" : implementation.get() == AObjet ? "objet" : "autre";
  return std::to_string(proxy->GetTypesClient()) + " " + qui;
}

TEST_F(LettresTypes, EnregistrementsDeLaClasseCommuneEtDeLaClasseScolaire) {
  // The school class: its two interfaces with 10, the common one not.
  IInterface* scolaire = B->Liste()->GetProxy(IServiceLettreType::IID).get();
  EXPECT_EQ(Etat(B->Liste(), IServiceLettreType::IID, scolaire), "10 objet");
  EXPECT_EQ(Etat(B->Liste(), IServiceLettreTypeServeur::IID, scolaire), "10 objet");
  EXPECT_EQ(Etat(B->Liste(), IServiceLettreTypeCP::IID, scolaire), "absent");
  EXPECT_EQ(DescriptionServiceLettreTypeServeur.Methodes[0].Options, 12);

  // The common class alone: its interface for every client, only while the
  // list has none.
  TListeProxiesServicesInvocables liste;
  IPtr<TProxyServiceInvocable> anterieur(new TProxyServiceInvocable());
  liste.SetProxy(IServiceLettreTypeCP::IID, static_cast<IProxyServiceInvocable*>(anterieur.get()));
  CreerService<TServiceLettreTypeCP>(&liste, &Base(), B->NetBase());
  EXPECT_EQ(Supports<IProxyServiceInvocable>(liste.Proxy(IServiceLettreTypeCP::IID).get()).get(),
            static_cast<IProxyServiceInvocable*>(anterieur.get()));
  liste.Vider();
  CreerService<TServiceLettreTypeCP>(&liste, &Base(), B->NetBase());
  IInterface* commune = liste.GetProxy(IServiceLettreTypeCP::IID).get();
  EXPECT_EQ(Etat(&liste, IServiceLettreTypeCP::IID, commune), "-1 objet");
  EXPECT_EQ(Etat(&liste, IServiceLettreTypeServeur::IID, commune), "absent");
  liste.Vider();
}

}  // namespace ServicesLettresTypesTest
