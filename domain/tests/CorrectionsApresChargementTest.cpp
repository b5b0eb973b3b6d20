// The corrections after a base is read: their order and arguments, the
// corrections of five tables and of the orphan credentials and contact
// details on a small base with stand-in services, the placeholder
// teacher's password, the wait screen and the entry the storage layer
// calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "datacore/tests/ProgressionEssai.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/CorrectionsApresChargement.h"
#include "domain/EcranAttente.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "storage/bases/CorrectionsApresChargementBase.h"
#include "storage/school-life/CriteresAppelNonFait.h"
#include "storage/school-life/CriteresStatAbsProf.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

namespace CorrectionsApresChargementTest {

using V = std::vector<std::string>;

struct TJournalCAC {
  V Appels;
  // The calls whose text is here raise once noted.
  std::set<std::string> Refus;

  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refus.count(AAppel) != 0) throw Exception(u"refusé");
  }
};

// A stand-in whose Supprimer notes the call and deletes the row, as the
// real service would, so that the walks see the deletion.
template <class I>
class TSuppressionCAC : public TObjetInterfacable, public I {
 public:
  TSuppressionCAC(TJournalCAC& AJournal, std::string ANom, TXiClientServeur_* ATable)
      : TObjetInterfacable(true), FJournal(AJournal), FNom(std::move(ANom)), FTable(ATable) {}
  void Supprimer(uint32_t ANumero) override {
    FJournal.Noter(FNom + ".Supprimer " + std::to_string(ANumero));
    FTable->Supprimer(ANumero);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TSuppressionCAC<I>, I>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

  TJournalCAC& FJournal;
  std::string FNom;
  TXiClientServeur_* FTable;
};

class TAuthentifiantsCAC final : public TSuppressionCAC<IServiceAuthentifiant> {
 public:
  using TSuppressionCAC::TSuppressionCAC;
  void Creer(TypeAuthentifiant&, uint32_t&) override {}
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}
};

class TCoordonneesCAC final : public TSuppressionCAC<IServiceCoordonnees> {
 public:
  using TSuppressionCAC::TSuppressionCAC;
  void CreerSurModele(TypeCoordonnees&, uint32_t&) override {}
};

class TCahierDeTexteCAC final : public TObjetInterfacable, public IServiceCahierDeTexte {
 public:
  explicit TCahierDeTexteCAC(TJournalCAC& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override {
    std::string texte = "CahierDeTexte.SupprimerTableau [";
    for (uint32_t n : ATableau) texte += (texte.back() == '[' ? "" : ",") + std::to_string(n);
    FJournal.Noter(texte + "] " + std::to_string(AOption) + " " + std::to_string(ASuppressionFichierExterne));
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCahierDeTexteCAC, IServiceCahierDeTexte>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TJournalCAC& FJournal;
};

class TProfesseursCAC final : public TObjetInterfacable, public IServiceProfesseur {
 public:
  explicit TProfesseursCAC(TJournalCAC& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const Chaine&, const Chaine&, const Chaine&, const Chaine&, int32_t, uint32_t, uint32_t, const Chaine&, uint32_t,
      const TypeDuree&, const TypeDuree&, const TypeDuree&, const TypeDuree&, bool, uint32_t, uint32_t, TDateTime,
      uint32_t, const Chaine&, uint32_t, const Chaine&, const Chaine&, TDateTime, double, uint32_t, uint32_t, uint32_t,
      uint32_t, const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, TypeSupport,
      TDateTime, TDateTime, TDateTime, uint32_t, const Chaine&, const Chaine&, bool, const Chaine&, TDateTime,
      const TypeTableauTentativeConnexionCompte&, bool, bool, uint32_t&) override {}
  void ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const Chaine& AMotDePasse, bool AMasquerLeMot) override {
    TypeMotDePasseCrypte motDePasse;
    motDePasse.DepuisHexa(AMotDePasse);
    FJournal.Noter("Professeur.ModifierMotDePasseTessarin " + std::to_string(ANumeroProfesseur) + " " +
                   VersUtf8(motDePasse.GetMotDePasse()) + " " + std::to_string(AMasquerLeMot));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProfesseursCAC, IServiceProfesseur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TJournalCAC& FJournal;
};

TNetBase* NetBaseZero() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

// The loaded base 0 with the stand-ins of every service the corrections of
// this unit call.
struct TBaseCAC {
  TBaseCAC() : B(0, true) {
    B->SetServices(&Liste);
    Enregistrer<IServiceInternetRelationRepasAliment>("RepasAliment", B->XiInternetRelationRepasAliment());
    Enregistrer<IServiceRelationEtablissementLV1>("EtablissementLV1", B->XiRelationEtablissementLV1());
    Enregistrer<IServiceRelationOrientationEtablissement>("OrientationEtablissement",
                                                          B->XiRelationOrientationEtablissement());
    Enregistrer<IServiceRelationSpecialiteOption>("SpecialiteOption", B->XiRelationSpecialiteOption());
    Garder(new TAuthentifiantsCAC(Journal, "Authentifiant", B->XiAuthentifiant()), IServiceAuthentifiant::IID);
    Garder(new TCoordonneesCAC(Journal, "Coordonnees", B->XiCoordonnees()), IServiceCoordonnees::IID);
    Garder(new TCahierDeTexteCAC(Journal), IServiceCahierDeTexte::IID);
    Garder(new TProfesseursCAC(Journal), IServiceProfesseur::IID);
  }
  ~TBaseCAC() {
    B->SetServices(nullptr);
    NetBaseZero()->TerminerOperation(onb_ConversionDonnees);
  }
  template <class I>
  void Enregistrer(const std::string& ANom, TXiClientServeur_* ATable) {
    Garder(new TSuppressionCAC<I>(Journal, ANom, ATable), I::IID);
  }
  template <class T>
  void Garder(T* AService, const TGUID& AIID) {
    IPtr<IInterface> service(AService->CommeInterface());
    Liste.SetProxy(AIID, service.get());
    Services.push_back(service);
  }
  void Convertir() { NetBaseZero()->DebuterOperation(onb_ConversionDonnees); }

  TBaseCouranteEssai B;
  TListeProxiesServicesInvocables Liste;
  TJournalCAC Journal;
  std::vector<IPtr<IInterface>> Services;
};

TypeVersion Version(std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(ANumeros));
}

TEST(CorrectionsApresChargement, OrdreEtArgumentsDeLaSequence) {
  using A = CorrectionsApresChargement::TypeArgumentsCorrection;
  const struct {
    const char* Nom;
    A Arguments;
  } attendu[] = {
      {"TraitementsTrv_Bulletin.CorrigerApresChargement", A::Version},
      {"VlmMetaMatiere.CorrigerApresChargement", A::Version},
      {"VlmClasse.CorrigerApresChargement", A::Version},
      {"VlmEleve.CorrigerApresChargement", A::Version},
      {"VlmRelationMatiereEleve.CorrigerApresChargement", A::Aucun},
      {"VlmRelationClasseEleve.CorrigerApresChargement", A::Aucun},
      {"TraitementsVlm_RelationRessourceEleve.CorrigerApresChargement", A::Aucun},
      {"TraitementsTrv_RelationEtablissementLV1.CorrigerApresChargement", A::Aucun},
      {"VlmGroupe.CorrigerApresChargement", A::Aucun},
      {"VlmService.CorrigerApresChargement", A::Version},
      {"VlmDevoir.CorrigerApresChargement", A::Aucun},
      {"TraitementsTrv_SousMatiere.CorrigerApresChargement", A::Aucun},
      {"TraitementsTrv_RelationPeriodeNotationService.CorrigerApresChargement", A::Aucun},
      {"VlmPeriodeNotation.CorrigerApresChargement", A::Aucun},
      {"VlmRelationPeriodeNotationClasse.CorrigerApresChargement", A::Aucun},
      {"VlmAbsenceEleve.CorrigerApresChargement", A::Version},
      {"ServiceTrv_ParametresGrille.CorrigerApresChargement", A::Aucun},
      {"TraitementsTrv_RelationSpecialiteOption.CorrigerApresChargement", A::Aucun},
      {"TraitementsTrv_SuiviAbsenceRetard.CorrigerApresChargement", A::Aucun},
      {"VlmCours.CorrigerApresChargement", A::Aucun},
      {"VlmDossier.CorrigerApresChargement", A::Version},
      {"TraitementsTrv_InternetRelationRepasAliment.CorrigerApresChargement", A::Version},
      {"VlmPunition.CorrigerApresChargement", A::VersionEtNetBase},
      {"VlmSanction.CorrigerApresChargement", A::VersionEtNetBase},
      {"TraitementsTrv_RelationOrientationEtablissement.CorrigerApresChargement", A::Aucun},
      {"TraitementsTrv_CahierDeTexte.CorrigerApresChargement", A::Aucun},
      {"CorrectionsApresChargement.SupprimerFichesOrphelines", A::Version},
  };
  const TOpenArray<CorrectionsApresChargement::TCorrectionApresChargement> corrections =
      CorrectionsApresChargement::Corrections();
  ASSERT_EQ(corrections.Length(), static_cast<int32_t>(std::size(attendu)));
  for (int32_t i = 0; i < corrections.Length(); ++i) {
    EXPECT_EQ(VersUtf8(corrections[i].Nom), attendu[i].Nom) << i + 1;
    EXPECT_EQ(corrections[i].Arguments, attendu[i].Arguments) << attendu[i].Nom;
  }
}

// After the corrections the criteria are recomputed in their order, among
// them the selection criteria and those of the base, filled again from the
// base just read.
TEST(CorrectionsApresChargement, CriteresRecalculesApresLesCorrections) {
  const V attendu{"CriteresExtraction.RecalculerCriteresElevesEtCourriers", "VlmSanction.InitialiserCriteres",
                  "NetBaseVlm.InitialiserCriteresSelection", "NetBaseVlm.InitialiserCriteresBase",
                  "CriteresExtraction.RecalculerCriteresDevoirs"};
  V noms;
  for (const auto& recalcul : CorrectionsApresChargement::RecalculsCriteres()) noms.push_back(VersUtf8(recalcul.Nom));
  EXPECT_EQ(noms, attendu);

  TBaseCAC e;
  const uint32_t professeur = e.B.Professeur(u"Durand");
  TypeClasse visible{};
  visible.Nom = u"6A";
  visible.Visible = true;
  const uint32_t classe = CreerLigne(*e.B->XiClasse(), visible);
  TypeCriteresSelectionStatAbsProf& selection = CriteresStatAbsProf::Criteres();
  TypeCriteresExtractionAppelNonFait& criteresBase = CriteresAppelNonFait::Criteres();
  CriteresStatAbsProf::Vider(selection);
  CriteresAppelNonFait::Vider(criteresBase);
  CorrectionsApresChargement::Sequence(Version({21, 0, 0, 0}), NetBaseZero());
  EXPECT_TRUE(selection.TabProfesseurs.Contient(professeur));
  EXPECT_TRUE(criteresBase.TabProfesseurs.Contient(1));
  EXPECT_TRUE(criteresBase.TabProfesseurs.Contient(professeur));
  EXPECT_TRUE(criteresBase.TabClasses.Contient(classe));
  CriteresStatAbsProf::Vider(selection);
  CriteresAppelNonFait::Vider(criteresBase);
}

// Meal-food relations with a 0 number go below 10.0.0.8 only, whatever the
// conversion; a refused deletion does not stop the walk.
TEST(CorrectionsApresChargement, RelationsRepasAlimentSelonLaVersion) {
  const struct {
    const char* Nom;
    std::initializer_list<uint8_t> Version;
    bool Supprime;
  } cas[] = {
      {"10.0.0.7", {10, 0, 0, 7}, true},
      {"10.0.0 (un numéro manquant compte moins)", {10, 0, 0}, true},
      {"10.0.0.8", {10, 0, 0, 8}, false},
      {"11", {11}, false},
  };
  for (const auto& c : cas) {
    TBaseCAC e;
    TXiInternetRelationRepasAliment& table = *e.B->XiInternetRelationRepasAliment();
    TypeInternetRelationRepasAliment r{};
    r.NumeroInternetRepas = 1;
    r.NumeroInternetAliment = 0;
    const uint32_t sansAliment = CreerLigne(table, r);
    r.NumeroInternetAliment = 2;
    const uint32_t complete = CreerLigne(table, r);
    r.NumeroInternetRepas = 0;
    const uint32_t sansRepas = CreerLigne(table, r);
    e.Journal.Refus = {"RepasAliment.Supprimer " + std::to_string(sansAliment)};
    TraitementsTrv_InternetRelationRepasAliment::CorrigerApresChargement(Version(c.Version));
    const V attendu = c.Supprime ? V{"RepasAliment.Supprimer " + std::to_string(sansAliment),
                                     "RepasAliment.Supprimer " + std::to_string(sansRepas)}
                                 : V{};
    EXPECT_EQ(e.Journal.Appels, attendu) << c.Nom;
    EXPECT_TRUE(table.ArticleExiste(complete)) << c.Nom;
    EXPECT_EQ(table.ArticleExiste(sansRepas), !c.Supprime) << c.Nom;
  }
}

// The lesson-book, first-language, orientation-establishment and
// speciality-option corrections act only while the base is being
// converted; the walks leave the cursor where it was.
TEST(CorrectionsApresChargement, CorrectionsDeConversion) {
  for (const bool conversion : {false, true}) {
    TBaseCAC e;
    const uint32_t cdtSansCours = CreerLigneAvec(*e.B->XiCahierDeTexte(), &TypeCahierDeTexte::NumeroCours, 0u);
    CreerLigneAvec(*e.B->XiCahierDeTexte(), &TypeCahierDeTexte::NumeroCours, 7u);
    const uint32_t lv1Vide =
        CreerLigneAvec(*e.B->XiRelationEtablissementLV1(), &TypeRelationEtablissementLV1::NumeroLV1, 0u);
    const uint32_t lv1 =
        CreerLigneAvec(*e.B->XiRelationEtablissementLV1(), &TypeRelationEtablissementLV1::NumeroLV1, 3u);
    const uint32_t oeVide = CreerLigneAvec(*e.B->XiRelationOrientationEtablissement(),
                                           &TypeRelationOrientationEtablissement::NumeroEtablissement, 0u);
    TypeRelationSpecialiteOption so{};
    so.NumeroSpecialite = 4;
    so.NumeroOption = 5;
    const uint32_t soComplete = CreerLigne(*e.B->XiRelationSpecialiteOption(), so);
    so.NumeroOption = 0;
    const uint32_t soSansOption = CreerLigne(*e.B->XiRelationSpecialiteOption(), so);
    e.B->XiRelationEtablissementLV1()->GestionCourant()->Acceder(lv1);
    e.B->XiRelationSpecialiteOption()->GestionCourant()->Acceder(soComplete);
    if (conversion) e.Convertir();

    TraitementsTrv_CahierDeTexte::CorrigerApresChargement();
    TraitementsTrv_RelationEtablissementLV1::CorrigerApresChargement();
    TraitementsTrv_RelationOrientationEtablissement::CorrigerApresChargement();
    TraitementsTrv_RelationSpecialiteOption::CorrigerApresChargement();

    const V attendu = conversion ? V{"CahierDeTexte.SupprimerTableau [" + std::to_string(cdtSansCours) + "] 1 1",
                                     "EtablissementLV1.Supprimer " + std::to_string(lv1Vide),
                                     "OrientationEtablissement.Supprimer " + std::to_string(oeVide),
                                     "SpecialiteOption.Supprimer " + std::to_string(soSansOption)}
                                 : V{};
    EXPECT_EQ(e.Journal.Appels, attendu) << conversion;
    EXPECT_EQ(e.B->XiRelationEtablissementLV1()->GestionCourant()->NumeroArticleCourant(), lv1);
    EXPECT_EQ(e.B->XiRelationSpecialiteOption()->GestionCourant()->NumeroArticleCourant(), soComplete);
  }
}

// A credential of its own login (logins are unique).
uint32_t Authentifiant(TBaseCAC& e, const char16_t* ALogin) {
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = GAut_Tarvik;
  authentifiant.Login.SetLogin(ALogin);
  return CreerLigne(*e.B->XiAuthentifiant(), authentifiant);
}

// Orphan credentials and contact details go below 12 only (12 is the
// version of the single number 12); one that an article refers to stays;
// a refused deletion does not stop the others.
TEST(CorrectionsApresChargement, FichesOrphelines) {
  const struct {
    const char* Nom;
    std::initializer_list<uint8_t> Version;
    bool Supprime;
  } cas[] = {{"11.9", {11, 9}, true}, {"12", {12}, false}, {"12.0.0.1", {12, 0, 0, 1}, false}};
  for (const auto& c : cas) {
    TBaseCAC e;
    const uint32_t orphelin1 = Authentifiant(e, u"ORPHELIN1");
    const uint32_t utilise = Authentifiant(e, u"UTILISE");
    const uint32_t orphelin2 = Authentifiant(e, u"ORPHELIN2");
    ASSERT_NE(orphelin2, 0u);
    TypeProfesseur professeur;
    const uint32_t numeroProfesseur = e.B.Professeur(u"Durand");
    e.B->XiProfesseur()->LireArticle(numeroProfesseur, professeur);
    professeur.NumeroAuthentifiant = utilise;
    e.B->XiProfesseur()->ModifierArticle(numeroProfesseur, professeur);
    const uint32_t coordonnees = CreerLigneAvec(*e.B->XiCoordonnees(), &TypeCoordonnees::Ident, 0u);
    e.Journal.Refus = {"Authentifiant.Supprimer " + std::to_string(orphelin1)};

    CorrectionsApresChargement::SupprimerFichesOrphelines(Version(c.Version));

    // The fixture base may hold rows of its own: only the order of ours and
    // the absence of the one referred to are checked.
    const auto rang = [&](const std::string& AAppel) {
      return std::find(e.Journal.Appels.begin(), e.Journal.Appels.end(), AAppel) - e.Journal.Appels.begin();
    };
    const auto absent = static_cast<std::ptrdiff_t>(e.Journal.Appels.size());
    if (c.Supprime) {
      EXPECT_LT(rang("Authentifiant.Supprimer " + std::to_string(orphelin1)),
                rang("Authentifiant.Supprimer " + std::to_string(orphelin2)))
          << c.Nom;
      EXPECT_LT(rang("Authentifiant.Supprimer " + std::to_string(orphelin2)),
                rang("Coordonnees.Supprimer " + std::to_string(coordonnees)))
          << c.Nom;
      EXPECT_LT(rang("Coordonnees.Supprimer " + std::to_string(coordonnees)), absent) << c.Nom;
    } else {
      EXPECT_EQ(e.Journal.Appels, V{}) << c.Nom;
    }
    EXPECT_EQ(rang("Authentifiant.Supprimer " + std::to_string(utilise)), absent) << c.Nom;
    EXPECT_TRUE(e.B->XiAuthentifiant()->ArticleExiste(utilise)) << c.Nom;
  }
}

// The placeholder teacher's grade-book password takes the current user's
// when they differ; nothing without a current user or when they are equal.
TEST(CorrectionsApresChargement, MotDePasseDuProfesseurBidon) {
  TBaseCAC e;
  TUtilisateurConnecteEssai utilisateurs;
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = GAut_Tessarin;
  authentifiant.GenreConnexion = GConnex_PersonnelProfs;
  authentifiant.Login.SetLogin(u"CARNETS");
  authentifiant.MotDePasse.SetMotDePasse(u"carnet");
  TypeProfesseur professeur{};
  professeur.NumeroAuthentifiantTessarin = CreerLigne(*e.B->XiAuthentifiant(), authentifiant);
  const uint32_t bidon = CreerLigne(*e.B->XiProfesseur(), professeur);
  e.B->XiProfesseur()->SetNumeroProfesseurVide(bidon);
  const uint32_t numero = utilisateurs.Utilisateur(41, u"admin", 0);
  utilisateurs.SetMotDePasse(numero, u"secret");
  TXiUtilisateur* table = utilisateurs.Base->Utilisateurs();

  table->GestionCourant()->Acceder(0);
  CorrectionsApresChargement::CorrigerMotDePasseProfesseurBidon();
  EXPECT_EQ(e.Journal.Appels, V{});

  table->GestionCourant()->Acceder(numero);
  CorrectionsApresChargement::CorrigerMotDePasseProfesseurBidon();
  EXPECT_EQ(e.Journal.Appels, V{"Professeur.ModifierMotDePasseTessarin " + std::to_string(bidon) + " SECRET 0"});

  e.Journal.Appels.clear();
  utilisateurs.SetMotDePasse(numero, u"carnet");
  CorrectionsApresChargement::CorrigerMotDePasseProfesseurBidon();
  EXPECT_EQ(e.Journal.Appels, V{});
}

class TEcranCAC final : public TObjetInterfacable, public IEcranAttente {
 public:
  TEcranCAC() : TObjetInterfacable(true) {}
  void Afficher(const Chaine& ATexte, int32_t AGenreProgression) override {
    Appels.push_back("Afficher " + VersUtf8(ATexte) + " " + std::to_string(AGenreProgression));
  }
  void Fermer() override { Appels.push_back("Fermer"); }
  V Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEcranCAC, IEcranAttente>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TProgressionCAC final : public ProgressionEssai::TProgressionMuette {
 public:
  TProgressionCAC() : TProgressionMuette(true) {}
};

// The entry the storage layer calls runs the sequence under the wait screen
// when it is given a progress object, and without it otherwise; the
// conversion-only corrections run as the base's state says.
TEST(CorrectionsApresChargement, EntreeParLeCrochetDuStockage) {
  IPtr<TEcranCAC> ecran(new TEcranCAC());
  TSingletonDictionnaireExtensions::AjouterExtension(IEcranAttente::IID, IPtr<IInterface>(ecran->CommeInterface()));
  CorrectionsApresChargement::Declarer();
  IPtr<TProgressionCAC> progression(new TProgressionCAC());
  for (IProgression* p : {static_cast<IProgression*>(progression.get()), static_cast<IProgression*>(nullptr)}) {
    TBaseCAC e;
    const uint32_t oeVide = CreerLigneAvec(*e.B->XiRelationOrientationEtablissement(),
                                           &TypeRelationOrientationEtablissement::NumeroEtablissement, 0u);
    e.Convertir();
    ecran->Appels.clear();
    CorrectionsApresChargementBase::Executer(Version({21, 0, 0, 0}), NetBaseZero(), p);
    const V attendu = p != nullptr ? V{"Afficher Contrôle des fichiers 2", "Fermer"} : V{};
    EXPECT_EQ(ecran->Appels, attendu);
    EXPECT_EQ(e.Journal.Appels, V{"OrientationEtablissement.Supprimer " + std::to_string(oeVide)});
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(ICorrectionsApresChargement::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IEcranAttente::IID);
}

}  // namespace CorrectionsApresChargementTest
