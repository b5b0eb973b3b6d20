// The five link services of the administrative import's mirror on a small
// school base: the correspondences of courses with imported teaching
// services (whose deletions undo what a correspondence did: the imported
// service back to not handled, the teacher link's group name cleared only
// when it is the imported group's, the class, class part or group detached
// from the import), the modules of the imported divisions, the guardians of
// the imported pupils (a service of this program only), and the composition
// and pupils of the imported groups. The services the correspondences call
// are recording doubles whose action applies the change to the rows, so
// that a rollback shows on them too. The deletion of a resource's
// correspondences runs in one transaction: a refusal half-way leaves the
// whole base as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBase.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_RelationCoursServiceGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationDivisionMEFGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace ServicesRelationsGEPTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;
using S = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The group-name clearing as the journal prints it (the precision set holds
// cccNomGroupeRelation alone, printed by its ordinal; no subject,
// alternation nor weighting; an empty name).
std::string EffacementNomGroupe(uint32_t ALien) {
  return "IServiceRessourceCoursDirect.ModifierPrecisionDeRelation(" + N(ALien) + ",[3],0,0,0,\"\")";
}

class RelationsGEP : public ::testing::Test {
 public:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    CreerService<TServiceRelationCoursServiceGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationDivisionMEFGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationEleveGEPResponsableGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationGroupeDivisionGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationGroupeEleveGEP>(liste, &B.Base(), B.NetBase());
    Correspondances = ServicesInvocables::Service<IServiceRelationCoursServiceGEP>(liste);
    Modules = ServicesInvocables::Service<IServiceRelationDivisionMEFGEP>(liste);
    Responsables = ServicesInvocables::Service<IServiceRelationEleveGEPResponsableGEP>(liste);
    Compositions = ServicesInvocables::Service<IServiceRelationGroupeDivisionGEP>(liste);
    ElevesDeGroupes = ServicesInvocables::Service<IServiceRelationGroupeEleveGEP>(liste);
    SimulerAppeles();
  }
  void TearDown() override {
    Correspondances.reset();
    Modules.reset();
    Responsables.reset();
    Compositions.reset();
    ElevesDeGroupes.reset();
  }

  // The callees as doubles that write what the real service would.
  void SimulerAppeles() {
    TBaseXiTrv& b = Base();
    const auto effet = [this](const TDescriptionService& ADescription, const char16_t* AMethode,
                              std::function<void(void* const*)> AEffet) {
      D.Simuler(ADescription, [&ADescription, AMethode, AEffet](int32_t ASlot, void* const* A) {
        if (DoublesServicesEssai::Methode(ADescription, ASlot, AMethode)) AEffet(A);
      });
    };
    effet(DescriptionServiceServiceGEP, u"ModifierTraite", [&b](void* const* A) {
      Ecrire<TypeServiceGEP>(*b.XiServiceGEP(), ArgumentService<uint32_t>(A, 0),
                             [&](TypeServiceGEP& R) { R.Traite = ArgumentService<bool>(A, 1); });
    });
    effet(DescriptionServiceGroupeGEP, u"ModifierTraite", [&b](void* const* A) {
      Ecrire<TypeGroupeGEP>(*b.XiGroupeGEP(), ArgumentService<uint32_t>(A, 0),
                            [&](TypeGroupeGEP& R) { R.Traite = ArgumentService<bool>(A, 1); });
    });
    effet(DescriptionServiceDivisionGEP, u"ModifierTraite", [&b](void* const* A) {
      Ecrire<TypeDivisionGEP>(*b.XiDivisionGEP(), ArgumentService<uint32_t>(A, 0),
                              [&](TypeDivisionGEP& R) { R.Traite = ArgumentService<bool>(A, 1); });
    });
    effet(DescriptionServiceGroupe, u"ModifierGroupeGEP", [&b](void* const* A) {
      Ecrire<TypeGroupe>(*b.XiGroupe(), ArgumentService<uint32_t>(A, 0),
                         [&](TypeGroupe& R) { R.NumeroGroupeGEP = ArgumentService<uint32_t>(A, 1); });
    });
    effet(DescriptionServiceClasse, u"ModifierDivisionGEP", [&b](void* const* A) {
      Ecrire<TypeClasse>(*b.XiClasse(), ArgumentService<uint32_t>(A, 0),
                         [&](TypeClasse& R) { R.NumeroDivisionGEP = ArgumentService<uint32_t>(A, 1); });
    });
    effet(DescriptionServicePartieDeClasse, u"ModifierDivisionGEP", [&b](void* const* A) {
      Ecrire<TypePartieDeClasse>(*b.XiPartieDeClasse(), ArgumentService<uint32_t>(A, 0),
                                 [&](TypePartieDeClasse& R) { R.NumeroDivisionGEP = ArgumentService<uint32_t>(A, 1); });
    });
    effet(DescriptionServiceRessourceCoursDirect, u"ModifierPrecisionDeRelation", [&b](void* const* A) {
      if (!ArgumentService<TypePrecisionsRelation>(A, 1).Contient(cccNomGroupeRelation)) return;
      Ecrire<TypeRelationCoursRessource>(
          *b.XiRelationCoursRessource(), ArgumentService<uint32_t>(A, 0),
          [&](TypeRelationCoursRessource& R) { R.NomGroupe = ArgumentService<Chaine>(A, 5); });
    });
  }

  template <class T>
  static void Ecrire(TXiClientServeur<T>& ATable, uint32_t ANumero, const std::function<void(T&)>& AChangement) {
    T record = Lire(ATable, ANumero);
    AChangement(record);
    ASSERT_TRUE(ATable.ModifierArticle(ANumero, record));
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationCoursServiceGEP& Liens() const { return *Base().XiRelationCoursServiceGEP(); }
  std::string Etat() const { return B.EtatComplet(); }
  const S& Journal() const { return D.Journal(); }

  // ---- rows
  // The name followed by a number of its own: most tables keep their names
  // unique, and the names of these rows play no part.
  Chaine Unique(const Chaine& ANom) {
    Chaine nom = ANom + u"#";
    for (const char c : std::to_string(++FRang)) nom += static_cast<char16_t>(c);
    return nom;
  }
  // A row made raw; the table must take it.
  template <class T>
  uint32_t Brute(TXiClientServeur<T>& ATable, const T& ARecord) {
    const uint32_t numero = LigneBrute(ATable, ARecord);
    EXPECT_NE(numero, 0u) << VersUtf8(ATable.ClassType()->Nom);
    return numero;
  }
  uint32_t Professeur() {
    TypeProfesseur professeur{};
    professeur.Nom = Unique(u"P");
    return Brute(*Base().XiProfesseur(), professeur);
  }
  // The imported groups and divisions keep the names given: the group names
  // of the courses are compared with them.
  uint32_t GroupeGEP(const Chaine& ANom) {
    TypeGroupeGEP groupe{};
    groupe.Nom = ANom;
    groupe.Traite = true;
    return Brute(*Base().XiGroupeGEP(), groupe);
  }
  uint32_t DivisionGEP(const Chaine& ANom) {
    TypeDivisionGEP division{};
    division.Nom = ANom;
    division.Traite = true;
    return Brute(*Base().XiDivisionGEP(), division);
  }
  uint32_t EleveGEP() {
    TypeEleveGEP eleve{};
    eleve.Nom = Unique(u"E");
    return Brute(*Base().XiEleveGEP(), eleve);
  }
  // An imported service of the group (or of the division), handled.
  uint32_t ServiceGEP(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe) {
    TypeServiceGEP service{};
    service.GenreGroupe = AGenre;
    // The import's keys of a service: its code, and its teaching (of which
    // only the modality differs here).
    const uint32_t rang = static_cast<uint32_t>(Base().XiServiceGEP()->NbArticles()) + 1;
    service.Matricule = u"S" + Chaine(1, static_cast<char16_t>(u'@' + rang));
    service.NumeroModalite = rang;
    service.NumeroGroupe = AGroupe;
    service.Traite = true;
    return Brute(*Base().XiServiceGEP(), service);
  }
  bool Traite(uint32_t AServiceGEP) const { return Lire(*Base().XiServiceGEP(), AServiceGEP).Traite; }
  uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple) {
    TypeCours cours{};
    cours.StatutCours = AStatut;
    cours.Parente = AParente;
    cours.DomaineCours = DomaineComplet;
    return Brute(*Base().XiCours(), cours);
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const Chaine& ANomGroupe = {}) {
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.NomGroupe = ANomGroupe;
    lien.DomaineRelation = DomaineComplet;
    return Brute(*Base().XiRelationCoursRessource(), lien);
  }
  Chaine NomGroupe(uint32_t ALien) const { return Lire(*Base().XiRelationCoursRessource(), ALien).NomGroupe; }
  uint32_t Correspondance(uint32_t ACours, uint32_t AServiceGEP) {
    uint32_t cree = 0;
    Correspondances->Creer(ACours, AServiceGEP, cree);
    EXPECT_NE(cree, 0u);
    return cree;
  }
  V CorrespondancesDe(uint32_t ACours) const { return Numeros(Liens().NumerosRelationsDeCours(ACours).VersTableau()); }
  uint32_t Classe(uint32_t ADivisionGEP) {
    TypeClasse classe{};
    classe.Nom = Unique(u"C");
    classe.NumeroDivisionGEP = ADivisionGEP;
    return Brute(*Base().XiClasse(), classe);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t ADivisionGEP) {
    TypePartieDeClasse partie{};
    partie.Nom = Unique(u"P");
    partie.NumeroClasse = AClasse;
    partie.NumeroDivisionGEP = ADivisionGEP;
    return Brute(*Base().XiPartieDeClasse(), partie);
  }
  uint32_t Groupe(uint32_t AGroupeGEP) {
    TypeGroupe groupe{};
    groupe.NomQEL = Unique(u"G");
    groupe.NomVIRAMEL = groupe.NomQEL;
    groupe.NumeroGroupeGEP = AGroupeGEP;
    return Brute(*Base().XiGroupe(), groupe);
  }
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationGroupeComposante composante{};
    composante.NumeroGroupe = AGroupe;
    composante.GenreComposante = AGenre;
    composante.NumeroComposante = ANumero;
    Brute(*Base().XiRelationGroupeComposante(), composante);
  }
  // A normal course of the resource with one teacher link named ANom and
  // one correspondence with a service of the imported group AGroupeGEP; the
  // correspondence.
  uint32_t CoursCorrespondant(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AGroupeGEP) {
    const uint32_t cours = Cours();
    if (AGenre != TypeGenreRessource::Professeur) Lien(cours, TypeGenreRessource::Professeur, Professeur());
    Lien(cours, AGenre, ARessource);
    return Correspondance(cours, ServiceGEP(EstUnGroupeGEP, AGroupeGEP));
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationCoursServiceGEP> Correspondances;
  IPtr<IServiceRelationDivisionMEFGEP> Modules;
  IPtr<IServiceRelationEleveGEPResponsableGEP> Responsables;
  IPtr<IServiceRelationGroupeDivisionGEP> Compositions;
  IPtr<IServiceRelationGroupeEleveGEP> ElevesDeGroupes;

 private:
  uint32_t FRang = 0;
};

// ---- registration

TEST_F(RelationsGEP, QuatreAnnoncesMasque10) {
  using EnregistrementServicesEssai::VerifierEnregistrement;
  VerifierEnregistrement<TServiceRelationCoursServiceGEP, IServiceRelationCoursServiceGEP>(*B.Liste());
  VerifierEnregistrement<TServiceRelationDivisionMEFGEP, IServiceRelationDivisionMEFGEP>(*B.Liste());
  VerifierEnregistrement<TServiceRelationGroupeDivisionGEP, IServiceRelationGroupeDivisionGEP>(*B.Liste());
  VerifierEnregistrement<TServiceRelationGroupeEleveGEP, IServiceRelationGroupeEleveGEP>(*B.Liste());
}

TEST_F(RelationsGEP, ResponsablesDesElevesImportesServiceLocalSeulement) {
  TListeProxiesServicesInvocables& liste = *B.Liste();
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(liste.Proxy(IServiceRelationEleveGEPResponsableGEP::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(dynamic_cast<TProxyServiceLocal*>(proxy.get()));
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueServiceLocal);
  EXPECT_TRUE(dynamic_cast<TServiceRelationEleveGEPResponsableGEP*>(Responsables.get()));
  // The interface's getter hands out the implementation itself.
  IPtr<IServiceRelationEleveGEPResponsableGEP> parGetter;
  ServiceTrv_RelationEleveGEPResponsableGEP::ServiceRelationEleveGEPResponsableGEP(&liste, parGetter);
  EXPECT_EQ(parGetter.get(), Responsables.get());
  // No announcement holds it.
  for (const int32_t genre : {2, 8, 0x7FFFFFFF})
    for (const IPtr<IProxyServiceInvocable>& annonce : liste.TableauProxies(genre)) {
      TGUID guid{};
      annonce->GetService(guid);
      EXPECT_NE(guid, IServiceRelationEleveGEPResponsableGEP::IID) << genre;
    }

  // A local call is served.
  uint32_t lien = 0;
  Responsables->Creer(0, 0, 0, 1, lien);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Lire(*Base().XiRelationEleveGEPResponsableGEP(), lien).ResponsableLegal, 1u);

  // A call through the list's remote entry is refused, whatever the method.
  const std::string avant = Etat();
  for (const int32_t methode : {0, 1, 3}) {
    TypeOctetsService reponse;
    EXPECT_EQ(MessageDe([&] {
                liste.InvoquerViaProxy(IServiceRelationEleveGEPResponsableGEP::IID, 3 + methode, nullptr, {}, {},
                                       reponse);
              }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service")
        << methode;
    EXPECT_TRUE(reponse.empty());
  }
  EXPECT_EQ(Etat(), avant);
}

// ---- the composition of imported divisions and groups, their pupils, the
// divisions' modules

TEST_F(RelationsGEP, CompositionRangeLeCoteGroupeSelonLeGenre) {
  const uint32_t groupe = GroupeGEP(u"G1");
  const uint32_t division = DivisionGEP(u"3A");
  const uint32_t partie = DivisionGEP(u"3A1");
  struct Cas {
    const char* Nom;
    TypeGenreRelationRessourceGEP Genre;
    uint32_t Groupe;
    uint32_t DivisionSiPasGroupe;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      // A division's part: the division, never the group passed beside it.
      {"partie de division", tgr_ClassePartie, groupe, division, division},
      {"partie de division sans groupe", tgr_ClassePartie, 0, division, division},
      {"composition de groupe", tgr_GroupeComposante, groupe, division, groupe},
      {"composition de groupe sans autre division", tgr_GroupeComposante, groupe, 0, groupe},
  };
  for (const Cas& c : cas) {
    uint32_t lien = 0;
    Compositions->Creer(c.Genre, c.Groupe, c.DivisionSiPasGroupe, partie, lien);
    ASSERT_NE(lien, 0u) << c.Nom;
    const TypeRelationGroupeDivisionGEP lu = Lire(*Base().XiRelationGroupeDivisionGEP(), lien);
    EXPECT_EQ(lu.GenreRelationRessourceGEP, c.Genre) << c.Nom;
    EXPECT_EQ(lu.NumeroGroupe, c.Attendu) << c.Nom;
    EXPECT_EQ(lu.NumeroDivision, partie) << c.Nom;
    Compositions->Supprimer(lien);
    EXPECT_FALSE(Base().XiRelationGroupeDivisionGEP()->ArticleExiste(lien)) << c.Nom;
  }
  EXPECT_EQ(Base().XiRelationGroupeDivisionGEP()->NumeroDivisionDePartie(partie), 0u);

  // A row as given.
  TypeRelationGroupeDivisionGEP modele{};
  modele.GenreRelationRessourceGEP = tgr_ClassePartie;
  modele.NumeroGroupe = division;
  modele.NumeroDivision = partie;
  uint32_t lien = 0;
  Compositions->CreerSurModele(modele, lien);
  EXPECT_EQ(Base().XiRelationGroupeDivisionGEP()->NumeroDivisionDePartie(partie), division);
  EXPECT_NE(modele.Ident, 0u);
}

TEST_F(RelationsGEP, ElevesDesGroupesEtModulesDesDivisions) {
  const uint32_t eleveGEP = EleveGEP();
  const uint32_t groupe = GroupeGEP(u"G1");
  uint32_t membre = 0;
  ElevesDeGroupes->Creer(eleveGEP, groupe, membre);
  ASSERT_NE(membre, 0u);
  EXPECT_EQ(Numeros(Base().XiRelationGroupeEleveGEP()->NumerosRelationsDeGroupeGEP(groupe).VersTableau()), V{membre});
  TypeRelationGroupeEleveGEP modele{};
  modele.NumeroEleveGEP = eleveGEP;
  modele.NumeroGroupeGEP = GroupeGEP(u"G2");
  uint32_t second = 0;
  ElevesDeGroupes->CreerSurModele(modele, second);
  EXPECT_EQ(Lire(*Base().XiRelationGroupeEleveGEP(), second).NumeroGroupeGEP, modele.NumeroGroupeGEP);
  // The table refuses a reference that designates no row.
  uint32_t refuse = 0;
  EXPECT_ANY_THROW(ElevesDeGroupes->Creer(eleveGEP, 999, refuse));

  TypeMEFGEP mef{};
  mef.Code = u"1001";
  const uint32_t module = Brute(*Base().XiMEFGEP(), mef);
  const uint32_t division = DivisionGEP(u"3A");
  uint32_t lienModule = 0;
  Modules->Creer(division, module, lienModule);
  const TypeRelationDivisionMEFGEP lu = Lire(*Base().XiRelationDivisionMEFGEP(), lienModule);
  EXPECT_EQ(lu.NumeroDivision, division);
  EXPECT_EQ(lu.NumeroMEF, module);
  Modules->Supprimer(lienModule);
  EXPECT_FALSE(Base().XiRelationDivisionMEFGEP()->ArticleExiste(lienModule));
}

TEST_F(RelationsGEP, SuppressionsRefusentZeroEtLesAbsents) {
  const std::string avant = Etat();
  const std::vector<std::pair<const char*, std::function<void(uint32_t)>>> suppressions = {
      {"correspondances", [&](uint32_t N) { Correspondances->Supprimer(N); }},
      {"modules", [&](uint32_t N) { Modules->Supprimer(N); }},
      {"responsables", [&](uint32_t N) { Responsables->Supprimer(N); }},
      {"compositions", [&](uint32_t N) { Compositions->Supprimer(N); }},
      {"élèves des groupes", [&](uint32_t N) { ElevesDeGroupes->Supprimer(N); }},
  };
  for (const auto& [nom, supprimer] : suppressions) {
    EXPECT_THROW(supprimer(0), EExceptionArticleInexistant) << nom;
    EXPECT_THROW(supprimer(57), EExceptionArticleInexistant) << nom;
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

// ---- the array operations and their counts

struct TCasTableau {
  const char* Nom;
  // Two live rows of the service's table.
  std::function<V(RelationsGEP&)> Lignes;
  std::function<IPtr<IResultat>(RelationsGEP&, const V&, TypeOptionOperationTableau)> Appel;
  int32_t Reussites;  // for the two rows
};

class TableauxGEP : public RelationsGEP {
 public:
  V DeuxCorrespondances() {
    const uint32_t groupe = GroupeGEP(Unique(u"G"));
    return {CoursCorrespondant(TypeGenreRessource::Professeur, Professeur(), groupe),
            CoursCorrespondant(TypeGenreRessource::Professeur, Professeur(), groupe)};
  }
  V DeuxModules() {
    V liens;
    for (int32_t i = 0; i < 2; ++i) {
      TypeMEFGEP mef{};
      mef.Code = Unique(u"M");
      const uint32_t module = Brute(*Base().XiMEFGEP(), mef);
      uint32_t lien = 0;
      Modules->Creer(DivisionGEP(Unique(u"D")), module, lien);
      liens.push_back(lien);
    }
    return liens;
  }
  // Two pupils, each with his own guardian, legal guardians 1 and 2.
  V DeuxResponsables() {
    V liens;
    for (const uint32_t legal : {1u, 2u}) {
      const uint32_t eleve = EleveGEP();
      uint32_t lien = 0;
      Responsables->Creer(eleve, ResponsableGEP(), 0, legal, lien);
      liens.push_back(lien);
    }
    return liens;
  }
  // The table keeps no ident for the guardians.
  uint32_t ResponsableGEP() {
    TypeResponsableGEP responsable{};
    responsable.Nom = Unique(u"R");
    const uint32_t numero = Base().XiResponsableGEP()->CreerArticle(responsable);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  V DeuxCompositions() {
    V liens;
    for (int32_t i = 0; i < 2; ++i) {
      const uint32_t groupe = GroupeGEP(Unique(u"G"));
      const uint32_t division = DivisionGEP(Unique(u"D"));
      uint32_t lien = 0;
      Compositions->Creer(tgr_GroupeComposante, groupe, 0, division, lien);
      liens.push_back(lien);
    }
    return liens;
  }
  V DeuxElevesDeGroupes() {
    V liens;
    for (int32_t i = 0; i < 2; ++i) {
      const uint32_t eleve = EleveGEP();
      const uint32_t groupe = GroupeGEP(Unique(u"G"));
      uint32_t lien = 0;
      ElevesDeGroupes->Creer(eleve, groupe, lien);
      liens.push_back(lien);
    }
    return liens;
  }
  uint32_t LienParente() {
    TypeLienParente lien{};
    lien.LibelleLong = Unique(u"Tuteur");
    return Brute(*Base().XiLienParente(), lien);
  }
};

using F = RelationsGEP;
using T = TableauxGEP;

const TCasTableau cCasTableaux[] = {
    {"correspondances: SupprimerTableau", [](F& f) { return static_cast<T&>(f).DeuxCorrespondances(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) { return f.Correspondances->SupprimerTableau(L, O); }, 0},
    {"modules: SupprimerTableau", [](F& f) { return static_cast<T&>(f).DeuxModules(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) { return f.Modules->SupprimerTableau(L, O); }, 0},
    {"compositions: SupprimerTableau", [](F& f) { return static_cast<T&>(f).DeuxCompositions(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) { return f.Compositions->SupprimerTableau(L, O); }, 0},
    {"élèves des groupes: SupprimerTableau", [](F& f) { return static_cast<T&>(f).DeuxElevesDeGroupes(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) { return f.ElevesDeGroupes->SupprimerTableau(L, O); }, 0},
    {"responsables: SupprimerTableau", [](F& f) { return static_cast<T&>(f).DeuxResponsables(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) { return f.Responsables->SupprimerTableau(L, O); }, 2},
    {"responsables: ModifierResponsableGEPTableau", [](F& f) { return static_cast<T&>(f).DeuxResponsables(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) {
       return f.Responsables->ModifierResponsableGEPTableau(L, 0, O);
     },
     2},
    {"responsables: ModifierLienParenteTableau", [](F& f) { return static_cast<T&>(f).DeuxResponsables(); },
     [](F& f, const V& L, TypeOptionOperationTableau O) {
       return f.Responsables->ModifierLienParenteTableau(L, static_cast<T&>(f).LienParente(), O);
     },
     2},
};

TEST_F(TableauxGEP, AbsentAuMilieuEtNombreDeReussites) {
  constexpr uint32_t cAbsent = 4000;
  for (const TCasTableau& c : cCasTableaux) {
    // Every element tried; the partial result lists the absent one.
    V lignes = c.Lignes(*this);
    std::string avant = Etat();
    IPtr<IResultat> resultat = c.Appel(*this, V{lignes[0], cAbsent, lignes[1]}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_TRUE(resultat->EstErreur()) << c.Nom;
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), V{cAbsent}) << c.Nom;
    EXPECT_EQ(resultat->NombreResultats(), 1) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), c.Reussites) << c.Nom;
    EXPECT_NE(Etat(), avant) << c.Nom;
    // Stopped at the absent one: the first done, the third not tried.
    lignes = c.Lignes(*this);
    avant = Etat();
    EXPECT_THROW(c.Appel(*this, V{lignes[0], cAbsent, lignes[1]}, OOT_AnnulerSiErreur), EResultat) << c.Nom;
    EXPECT_NE(Etat(), avant) << c.Nom;
    avant = Etat();
    EXPECT_FALSE(c.Appel(*this, V{lignes[1]}, OOT_ContinuerSiErreur)) << c.Nom;
    EXPECT_NE(Etat(), avant) << c.Nom << " : le troisième avait été traité";
    // Everything done under the option that always answers.
    lignes = c.Lignes(*this);
    resultat = c.Appel(*this, lignes, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_FALSE(resultat->EstErreur()) << c.Nom;
    EXPECT_EQ(resultat->NombreResultats(), 0) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), c.Reussites) << c.Nom;
    // Nothing to do: nil, nil, an empty partial result.
    EXPECT_FALSE(c.Appel(*this, V{}, OOT_AnnulerSiErreur)) << c.Nom;
    EXPECT_FALSE(c.Appel(*this, V{}, OOT_ContinuerSiErreur)) << c.Nom;
    resultat = c.Appel(*this, V{}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_EQ(resultat->NombreResultats(), 0) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0) << c.Nom;
  }
}

// ---- the guardians of the imported pupils

TEST_F(TableauxGEP, ResponsablesModifiesEtToutesSupprimees) {
  TXiRelationEleveGEPResponsableGEP& table = *Base().XiRelationEleveGEPResponsableGEP();
  const std::string vide = Etat();
  // On an empty table: what an empty array operation answers.
  EXPECT_FALSE(Responsables->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_AnnulerSiErreur));
  EXPECT_FALSE(Responsables->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreur));
  IPtr<IResultat> resultat =
      Responsables->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(resultat->NombreResultats(), 0);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Etat(), vide);

  const uint32_t martin = ResponsableGEP();
  const uint32_t tuteur = LienParente();
  const V liens = DeuxResponsables();
  const uint32_t second = Lire(table, liens[1]).NumeroResponsableGEP;
  Responsables->ModifierResponsableGEP(liens[0], martin);
  Responsables->ModifierLienParente(liens[1], tuteur);
  EXPECT_EQ(Lire(table, liens[0]).NumeroResponsableGEP, martin);
  EXPECT_EQ(Lire(table, liens[0]).NumeroLienParente, 0u);
  EXPECT_EQ(Lire(table, liens[1]).NumeroLienParente, tuteur);
  EXPECT_EQ(Lire(table, liens[1]).ResponsableLegal, 2u);
  EXPECT_THROW(Responsables->ModifierLienParente(0, tuteur), EExceptionArticleInexistant);
  // The table checks the reference.
  EXPECT_ANY_THROW(Responsables->ModifierResponsableGEP(liens[1], 999));
  EXPECT_EQ(Lire(table, liens[1]).NumeroResponsableGEP, second);

  // Every row, ascending, each counted.
  resultat = Responsables->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(table.NbArticles(), 0);
}

// ---- one correspondence deleted

TEST_F(RelationsGEP, SuppressionEffaceLeNomDeGroupeSeulementQuandCestLeSien) {
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    TypeGenreGroupeServiceGEP Genre;
    const char16_t* NomDuLien;
    bool SecondProfesseur;
    bool Efface;
  };
  const Cas cas[] = {
      {"le nom du groupe importé", EnseignementNormal, CoursSimple, EstUnGroupeGEP, u"G1", false, true},
      {"un cours père", EnseignementNormal, CoursPere, EstUnGroupeGEP, u"G1", false, true},
      {"un autre nom", EnseignementNormal, CoursSimple, EstUnGroupeGEP, u"Latin", false, false},
      {"un service de division", EnseignementNormal, CoursSimple, EstUneDivisionGEP, u"G1", false, false},
      {"un cours fils", EnseignementNormal, CoursFils, EstUnGroupeGEP, u"G1", false, false},
      {"un cours annulé", EnseignementAnnule, CoursSimple, EstUnGroupeGEP, u"G1", false, false},
      {"deux professeurs", EnseignementNormal, CoursSimple, EstUnGroupeGEP, u"G1", true, false},
  };
  const uint32_t groupe = GroupeGEP(u"G1");
  const uint32_t division = DivisionGEP(u"G1");
  for (const Cas& c : cas) {
    const uint32_t cours = Cours(c.Statut, c.Parente);
    const uint32_t lien = Lien(cours, TypeGenreRessource::Professeur, Professeur(), c.NomDuLien);
    if (c.SecondProfesseur) Lien(cours, TypeGenreRessource::Professeur, Professeur(), c.NomDuLien);
    const uint32_t service = ServiceGEP(c.Genre, c.Genre == EstUnGroupeGEP ? groupe : division);
    const uint32_t correspondance = Correspondance(cours, service);
    const size_t appels = Journal().size();

    Correspondances->Supprimer(correspondance);
    EXPECT_FALSE(Liens().ArticleExiste(correspondance)) << c.Nom;
    EXPECT_EQ(NomGroupe(lien), c.Efface ? Chaine() : Chaine(c.NomDuLien)) << c.Nom;
    // The service stays as it was: only the course's correspondences go
    // back to not handled.
    EXPECT_TRUE(Traite(service)) << c.Nom;
    const S attendu = c.Efface ? S{EffacementNomGroupe(lien)} : S{};
    EXPECT_EQ(S(Journal().begin() + static_cast<std::ptrdiff_t>(appels), Journal().end()), attendu) << c.Nom;
  }
}

TEST_F(RelationsGEP, SuppressionRefuseeParLesRessourcesDuCoursRienNeChange) {
  const uint32_t cours = Cours();
  const uint32_t lien = Lien(cours, TypeGenreRessource::Professeur, Professeur(), u"G1");
  const uint32_t correspondance = Correspondance(cours, ServiceGEP(EstUnGroupeGEP, GroupeGEP(u"G1")));
  const std::string avant = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Correspondances->Supprimer(correspondance); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Liens().ArticleExiste(correspondance));
  EXPECT_EQ(NomGroupe(lien), u"G1");
}

// ---- the correspondences of one course

TEST_F(RelationsGEP, EnleverCorrespondancesDUnCours) {
  const uint32_t groupe = GroupeGEP(u"G1");
  const uint32_t autre = GroupeGEP(u"G2");
  const uint32_t cours = Cours();
  const uint32_t lien = Lien(cours, TypeGenreRessource::Professeur, Professeur(), u"G1");
  Lien(cours, TypeGenreRessource::Salle, 0);
  const uint32_t deDivision = ServiceGEP(EstUneDivisionGEP, DivisionGEP(u"G1"));
  const uint32_t deGroupe = ServiceGEP(EstUnGroupeGEP, groupe);
  const uint32_t dAutreGroupe = ServiceGEP(EstUnGroupeGEP, autre);
  Correspondance(cours, deDivision);
  Correspondance(cours, deGroupe);
  Correspondance(cours, dAutreGroupe);

  Correspondances->EnleverCorrespondancesCoursNumero(cours);
  EXPECT_EQ(CorrespondancesDe(cours), V{});
  EXPECT_FALSE(Traite(deDivision));
  EXPECT_FALSE(Traite(deGroupe));
  EXPECT_FALSE(Traite(dAutreGroupe));
  EXPECT_EQ(NomGroupe(lien), u"");
  // In the correspondences' order; the name is cleared once, by the service
  // of the group that gave it.
  EXPECT_EQ(Journal(), (S{
                           "IServiceServiceGEP.ModifierTraite(" + N(deDivision) + ",0)",
                           "IServiceServiceGEP.ModifierTraite(" + N(deGroupe) + ",0)",
                           EffacementNomGroupe(lien),
                           "IServiceServiceGEP.ModifierTraite(" + N(dAutreGroupe) + ",0)",
                       }));
}

TEST_F(RelationsGEP, EnleverCorrespondancesDUnCoursQuiNEstPasNormalNeFaitRien) {
  const uint32_t groupe = GroupeGEP(u"G1");
  for (const TypeStatutCours statut :
       {ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence}) {
    const uint32_t cours = Cours(statut);
    Lien(cours, TypeGenreRessource::Professeur, Professeur(), u"G1");
    const uint32_t correspondance = Correspondance(cours, ServiceGEP(EstUnGroupeGEP, groupe));
    const std::string avant = Etat();
    Correspondances->EnleverCorrespondancesCoursNumero(cours);
    EXPECT_EQ(Etat(), avant) << statut;
    EXPECT_TRUE(Liens().ArticleExiste(correspondance)) << statut;
  }
  EXPECT_TRUE(Journal().empty());
  EXPECT_THROW(Correspondances->EnleverCorrespondancesCoursNumero(0), EExceptionArticleInexistant);
}

// ---- the correspondences of a resource

TEST_F(RelationsGEP, ProfesseurPerdLesCorrespondancesDeSesCoursNormaux) {
  const uint32_t groupe = GroupeGEP(u"G1");
  const uint32_t professeur = Professeur();
  const uint32_t premier = CoursCorrespondant(TypeGenreRessource::Professeur, professeur, groupe);
  const uint32_t second = CoursCorrespondant(TypeGenreRessource::Professeur, professeur, groupe);
  const uint32_t annule = Cours(EnseignementAnnule);
  Lien(annule, TypeGenreRessource::Professeur, professeur);
  const uint32_t resteAnnule = Correspondance(annule, ServiceGEP(EstUnGroupeGEP, groupe));
  const uint32_t dUnAutre = CoursCorrespondant(TypeGenreRessource::Professeur, Professeur(), groupe);
  const uint32_t servicePremier = Lire(Liens(), premier).NumeroServiceGEP;
  const uint32_t serviceSecond = Lire(Liens(), second).NumeroServiceGEP;

  Correspondances->SupprimerCorrespondancesRessource(TypeGenreRessource::Professeur, professeur, 0);
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  EXPECT_FALSE(Liens().ArticleExiste(second));
  EXPECT_FALSE(Traite(servicePremier));
  EXPECT_FALSE(Traite(serviceSecond));
  EXPECT_TRUE(Liens().ArticleExiste(resteAnnule));
  EXPECT_TRUE(Traite(Lire(Liens(), resteAnnule).NumeroServiceGEP));
  EXPECT_TRUE(Liens().ArticleExiste(dUnAutre));
  // The teacher himself is left alone.
  EXPECT_EQ(Journal(), (S{"IServiceServiceGEP.ModifierTraite(" + N(servicePremier) + ",0)",
                          "IServiceServiceGEP.ModifierTraite(" + N(serviceSecond) + ",0)"}));
}

TEST_F(RelationsGEP, ClasseDUnAutreGroupeQueLaReferenceResteIntacte) {
  const uint32_t division = DivisionGEP(u"3A");
  const uint32_t classe = Classe(division);
  const uint32_t reference = Groupe(0);
  const uint32_t autre = Groupe(0);
  Composante(reference, TypeGenreRessource::Classe, classe);
  Composante(autre, TypeGenreRessource::Classe, classe);
  const uint32_t correspondance = CoursCorrespondant(TypeGenreRessource::Classe, classe, GroupeGEP(u"G"));
  const std::string avant = Etat();

  Correspondances->SupprimerCorrespondancesRessource(TypeGenreRessource::Classe, classe, reference);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(Liens().ArticleExiste(correspondance));
}

TEST_F(RelationsGEP, ClassesPartiesEtGroupesDetachesDeLImport) {
  const uint32_t reference = Groupe(0);
  struct Cas {
    const char* Nom;
    TypeGenreRessource Genre;
    // Its imported division or group (0: none), and whether it also belongs
    // to a group other than the reference.
    bool Importe;
    bool AutreGroupe;
    uint32_t Reference;
    bool Detache;
  };
  const Cas cas[] = {
      {"classe du seul groupe de référence", TypeGenreRessource::Classe, true, false, 0, true},
      {"classe d'un autre groupe sans référence", TypeGenreRessource::Classe, true, true, 0, true},
      {"classe d'un autre groupe", TypeGenreRessource::Classe, true, true, reference, false},
      {"classe sans division", TypeGenreRessource::Classe, false, false, reference, false},
      {"partie du seul groupe de référence", TypeGenreRessource::PartieDivision, true, false, reference, true},
      {"partie d'un autre groupe", TypeGenreRessource::PartieDivision, true, true, reference, false},
      {"partie sans division", TypeGenreRessource::PartieDivision, false, false, 0, false},
      {"groupe importé", TypeGenreRessource::Groupe, true, true, reference, true},
      {"groupe sans groupe importé", TypeGenreRessource::Groupe, false, false, 0, false},
  };
  for (const Cas& c : cas) {
    const uint32_t importe = !c.Importe                              ? 0
                             : c.Genre == TypeGenreRessource::Groupe ? GroupeGEP(Unique(u"G"))
                                                                     : DivisionGEP(Unique(u"D"));
    uint32_t ressource = 0;
    switch (c.Genre) {
      case TypeGenreRessource::Classe: ressource = Classe(importe); break;
      case TypeGenreRessource::PartieDivision: ressource = Partie(Classe(0), importe); break;
      default: ressource = Groupe(importe); break;
    }
    if (c.Genre != TypeGenreRessource::Groupe) Composante(reference, c.Genre, ressource);
    if (c.AutreGroupe && c.Genre != TypeGenreRessource::Groupe) Composante(Groupe(0), c.Genre, ressource);
    const uint32_t correspondance = CoursCorrespondant(c.Genre, ressource, GroupeGEP(Unique(u"Autre")));
    const uint32_t service = Lire(Liens(), correspondance).NumeroServiceGEP;
    const std::string avant = Etat();
    const size_t appels = Journal().size();

    Correspondances->SupprimerCorrespondancesRessource(c.Genre, ressource, c.Reference);
    const S journal(Journal().begin() + static_cast<std::ptrdiff_t>(appels), Journal().end());
    if (!c.Detache) {
      EXPECT_EQ(Etat(), avant) << c.Nom;
      EXPECT_EQ(journal, S{}) << c.Nom;
      continue;
    }
    EXPECT_FALSE(Liens().ArticleExiste(correspondance)) << c.Nom;
    EXPECT_FALSE(Traite(service)) << c.Nom;
    S attendu;
    switch (c.Genre) {
      case TypeGenreRessource::Classe:
        attendu = {"IServiceDivisionGEP.ModifierTraite(" + N(importe) + ",0)",
                   "IServiceClasse.ModifierDivisionGEP(" + N(ressource) + ",0)"};
        EXPECT_EQ(Lire(*Base().XiClasse(), ressource).NumeroDivisionGEP, 0u) << c.Nom;
        EXPECT_FALSE(Lire(*Base().XiDivisionGEP(), importe).Traite) << c.Nom;
        break;
      case TypeGenreRessource::PartieDivision:
        attendu = {"IServiceDivisionGEP.ModifierTraite(" + N(importe) + ",0)",
                   "IServicePartieDeClasse.ModifierDivisionGEP(" + N(ressource) + ",0)"};
        EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), ressource).NumeroDivisionGEP, 0u) << c.Nom;
        break;
      default:
        attendu = {"IServiceGroupeGEP.ModifierTraite(" + N(importe) + ",0)",
                   "IServiceGroupe.ModifierGroupeGEP(" + N(ressource) + ",0)"};
        EXPECT_EQ(Lire(*Base().XiGroupe(), ressource).NumeroGroupeGEP, 0u) << c.Nom;
        break;
    }
    attendu.push_back("IServiceServiceGEP.ModifierTraite(" + N(service) + ",0)");
    EXPECT_EQ(journal, attendu) << c.Nom;
  }
}

TEST_F(RelationsGEP, CorrespondancesDUneRessourceEnUneTransaction) {
  // A class whose first course's correspondence goes, then the second's is
  // refused: the class, its division, the first correspondence and its
  // service all come back.
  const uint32_t division = DivisionGEP(u"3A");
  const uint32_t classe = Classe(division);
  const uint32_t groupe = GroupeGEP(u"G");
  const uint32_t premiere = CoursCorrespondant(TypeGenreRessource::Classe, classe, groupe);
  const uint32_t seconde = CoursCorrespondant(TypeGenreRessource::Classe, classe, groupe);
  const std::string avant = Etat();
  // Calls: the division, the class, the first service, the second service.
  D.EchouerAuAppel(4, [] { throw Exception(u"refusé"); });

  EXPECT_EQ(
      MessageDe([&] { Correspondances->SupprimerCorrespondancesRessource(TypeGenreRessource::Classe, classe, 0); }),
      u"refusé");
  EXPECT_EQ(D.NombreAppels(), 4);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Liens().ArticleExiste(premiere));
  EXPECT_TRUE(Liens().ArticleExiste(seconde));
  EXPECT_EQ(Lire(*Base().XiClasse(), classe).NumeroDivisionGEP, division);
  EXPECT_TRUE(Traite(Lire(Liens(), premiere).NumeroServiceGEP));
  EXPECT_FALSE(B.NetBase()->EnTransaction());

  // Once the refusal is gone, the same call goes through.
  D.EchouerAuAppel(0, {});
  Correspondances->SupprimerCorrespondancesRessource(TypeGenreRessource::Classe, classe, 0);
  EXPECT_FALSE(Liens().ArticleExiste(premiere));
  EXPECT_FALSE(Liens().ArticleExiste(seconde));
}

TEST_F(RelationsGEP, RessourcesLieesChacuneDansLOrdreDesLiens) {
  const uint32_t divisionClasse = DivisionGEP(u"3A");
  const uint32_t divisionPartie = DivisionGEP(u"3A1");
  const uint32_t groupeImporte = GroupeGEP(u"G");
  const uint32_t classe = Classe(divisionClasse);
  const uint32_t partie = Partie(classe, divisionPartie);
  const uint32_t groupe = Groupe(groupeImporte);
  Composante(groupe, TypeGenreRessource::Classe, classe);

  // Without the parts: the group holding the class, then the class.
  Correspondances->SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource::Classe, classe, groupe, false);
  EXPECT_EQ(Journal(), (S{"IServiceGroupeGEP.ModifierTraite(" + N(groupeImporte) + ",0)",
                          "IServiceGroupe.ModifierGroupeGEP(" + N(groupe) + ",0)",
                          "IServiceDivisionGEP.ModifierTraite(" + N(divisionClasse) + ",0)",
                          "IServiceClasse.ModifierDivisionGEP(" + N(classe) + ",0)"}));
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), partie).NumeroDivisionGEP, divisionPartie);

  // With them: its part too (the class and group have nothing left to undo).
  Correspondances->SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource::Classe, classe, groupe, true);
  EXPECT_EQ(Journal().back(), "IServicePartieDeClasse.ModifierDivisionGEP(" + N(partie) + ",0)");
  EXPECT_EQ(Lire(*Base().XiPartieDeClasse(), partie).NumeroDivisionGEP, 0u);
}

}  // namespace ServicesRelationsGEPTest
