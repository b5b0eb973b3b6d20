// The classes' service on a small school base: creation (the level taken
// from the name or created, the default class's availabilities and subject
// constraints copied, a former class of the same name taken over, the
// period relations, competence links and staff links, the default exam
// publication date, nothing left when a step fails) and the plain settings
// (main teachers, import division, orientation dates, the array forms).
//
// The services the class service calls are recording doubles; the levels',
// former classes' and history services act on the rows as the real ones
// would, where the outcome is checked on the rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Classe.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/structure/ImplServiceTrv_Classe.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

namespace ServicesClasseTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class ClasseEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.CreerLignesRequisesClasse();
    TBaseXiTrv* base = &Base();
    Doubles = std::make_unique<TDoublesServices>(B.Liste());
    // The level created as the real service would, its number answered.
    Doubles->Simuler(DescriptionServiceNiveau, [base](int32_t, void* const* AArguments) {
      const Chaine libelle = ArgumentService<Chaine>(AArguments, 0);
      ArgumentService<uint32_t>(AArguments, 1) =
          CreerLigne<TypeNiveau>(*base->XiNiveau(), [&](TypeNiveau& L) { L.Libelle = libelle; });
    });
    Doubles->Simuler(DescriptionServiceHistorique, [base](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceHistorique.Methodes[ASlot].Nom) != u"ModifierNumeroClasse") return;
      Changer<TypeHistorique>(*base->XiHistorique(), ArgumentService<uint32_t>(AArguments, 0), [&](TypeHistorique& H) {
        H.GenreClasseHistorique = ArgumentService<TypeGenreClasseHistorique>(AArguments, 1);
        H.NumeroClasse = ArgumentService<uint32_t>(AArguments, 2);
      });
    });
    Doubles->Simuler(DescriptionServiceClasseHistorique, [base](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceClasseHistorique.Methodes[ASlot].Nom) == u"Supprimer")
        base->XiClasseHistorique()->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
    });
    for (const TDescriptionService* description :
         {&DescriptionServiceDisponibilite, &DescriptionServiceContrainteMatiereClasse,
          &DescriptionServiceRelationPeriodeNotationClasse, &DescriptionServiceRelationClassePilierDeCompetence,
          &DescriptionServiceRelationPersonnelRessource, &DescriptionServiceGroupe})
      Doubles->Simuler(*description);
    CreerService<TServiceClasse>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_Classe::ServiceClasse(B.Liste(), Service);
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiClasse& Classes() const { return *Base().XiClasse(); }
  uint32_t Principal() const { return Base().XiEtablissementBase()->GetEtablissementPrincipal(); }
  std::string EtatClasses() const {
    return TBaseServicesEssai::Etat({Base().XiClasse(), Base().XiContraintesClasse(), Base().XiNiveau(),
                                     Base().XiClasseHistorique(), Base().XiHistorique()});
  }

  // ---- rows
  uint32_t Niveau(TypeOrigineCreationNiveau AOrigine, const Chaine& ALibelle) {
    return CreerLigne<TypeNiveau>(*Base().XiNiveau(), [&](TypeNiveau& L) {
      L.OrigineCreation = AOrigine;
      L.Libelle = ALibelle;
    });
  }
  uint32_t Classe(const Chaine& ANom) {
    TypeContraintesClasse contraintes;
    Base().XiContraintesClasse()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Base().XiContraintesClasse()->Creer(contraintes);
    return CreerLigne<TypeClasse>(Classes(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroContraintes = numeroContraintes;
    });
  }
  // Teachers made like the first one.
  uint32_t Professeur(const Chaine& ANom) {
    if (PremierProfesseur == 0) return PremierProfesseur = B.CreerProfesseur(ANom);
    TypeProfesseur professeur = Lire(*Base().XiProfesseur(), PremierProfesseur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    return Base().XiProfesseur()->Creer(professeur);
  }
  uint32_t ClasseHistorique(const Chaine& ANom) {
    if (NiveauHistorique == 0) NiveauHistorique = Niveau(TypeOrigineCreationNiveau::OCN_Utilisateur, u"Ancien");
    TypeClasseHistorique classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = NiveauHistorique;
    return Base().XiClasseHistorique()->Creer(classe);
  }
  uint32_t Historique(uint32_t AClasseHistorique, uint32_t AAnnee) {
    // A history row names a former pupil.
    TypeEleveHistorique eleve{};
    eleve.Nom = u"Ancien" + Chaine(1, static_cast<char16_t>(u'A' + NombreAnciensEleves++));
    const uint32_t ancienEleve = Base().XiEleveHistorique()->Creer(eleve);
    return CreerLigne<TypeHistorique>(*Base().XiHistorique(), [&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.GenreEleveHistorique = EH_EleveHistorique;
      H.NumeroEleve = ancienEleve;
      H.GenreClasseHistorique = CH_ClasseHistorique;
      H.NumeroClasse = AClasseHistorique;
    });
  }
  uint32_t Periode(const Chaine& ALibelle) {
    return CreerLigne<TypePeriodeNotation>(*Base().XiPeriodeNotation(), [&](TypePeriodeNotation& P) {
      P.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(0);
      P.Libelle = ALibelle;
      P.Abreviation = ALibelle;
    });
  }
  uint32_t Personnel(const Chaine& ANom) {
    return CreerLigne<TypePersonnel>(*Base().XiPersonnel(), [&](TypePersonnel& P) {
      P.Nom = ANom;
      P.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".perso");
      P.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".perso.ent");
    });
  }
  // A stage link of the P3 stage (the middle-school levels' stage).
  uint32_t LienPalierP3(const Chaine& ACodePilier) {
    if (PalierP3 == 0)
      PalierP3 = CreerLigne<TypePalier>(*Base().XiPalier(), [](TypePalier& P) {
        P.Code = cCodePalierP3;
        P.Libelle = u"Palier 3";
      });
    const uint32_t pilier = CreerLigne<TypePilierDeCompetence>(*Base().XiPilierDeCompetence(),
                                                               [&](TypePilierDeCompetence& P) {
                                                                 P.Code = ACodePilier;
                                                                 P.Libelle = ACodePilier;
                                                                 P.Ordre = static_cast<int32_t>(Piliers.size()) + 1;
                                                               });
    Piliers.push_back(pilier);
    return CreerLigne<TypeRelationPalierPilierDeCompetence>(
        *Base().XiRelationPalierPilierDeCompetence(), [&](TypeRelationPalierPilierDeCompetence& R) {
          R.NumeroPalier = PalierP3;
          R.NumeroPilierDeCompetence = pilier;
          R.OrdreDansPalier = static_cast<int32_t>(Piliers.size());
        });
  }

  uint32_t Creer(const Chaine& ANom, bool AParDefaut = false) {
    uint32_t numero = 0;
    Service->Creer(ANom, AParDefaut, numero);
    return numero;
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> Doubles;
  int32_t NombreAnciensEleves = 0;
  IPtr<IServiceClasse> Service;
  uint32_t PalierP3 = 0;
  uint32_t NiveauHistorique = 0;
  uint32_t PremierProfesseur = 0;
  std::vector<uint32_t> Piliers;
};

// ------------------------------------------------------------------ creation

TEST_F(ClasseEssai, CreationNiveauDuNom) {
  const uint32_t sixieme = Niveau(TypeOrigineCreationNiveau::OCN_Pre_6EME, u"6ème");
  const uint32_t seconde = Niveau(TypeOrigineCreationNiveau::OCN_Pre_2ND, u"2nde");
  const uint32_t terminale = Niveau(TypeOrigineCreationNiveau::OCN_Pre_TERMINALE, u"Terminale");
  const uint32_t labo = Niveau(TypeOrigineCreationNiveau::OCN_Utilisateur, u"L");
  struct TCas {
    const char16_t* Nom;
    uint32_t Niveau;          // 0: the level labelled Libelle
    const char16_t* Libelle;  // the level's label, when Niveau is 0
    bool Cree;                // made through the levels' service
  };
  const TCas cas[] = {
      {u"6A", sixieme, u"", false},
      {u"SECONDE B", seconde, u"", false},
      {u"sec 3", seconde, u"", false},
      {u"t1", terminale, u"", false},
      {u"Labo", labo, u"", false},
      {u"Atelier", 0, u"A", true},
      {u"atelier 2", 0, u"A", false},  // the level made just before, found by its label
      {u"5B", 0, u"5", true},          // no predefined 5th-grade level in this base
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    const size_t debut = Doubles->Journal().size();
    const uint32_t niveau = Lire(Classes(), Creer(c.Nom)).NumeroNiveau;
    if (c.Niveau != 0) {
      EXPECT_EQ(niveau, c.Niveau);
    } else {
      EXPECT_EQ(Lire(*Base().XiNiveau(), niveau).Libelle, Chaine(c.Libelle));
    }
    const std::string creation = "IServiceNiveau.Creer(\"" + VersUtf8(c.Libelle) + "\")";
    EXPECT_EQ(Doubles->Journal()[debut] == creation, c.Cree);
  }
  // A level given is never looked for from the name.
  uint32_t classe = 0;
  TypeContraintesClasse contraintes;
  Base().XiContraintesClasse()->InitialiserArticle(contraintes);
  const int32_t appels = Doubles->NombreAppels();
  Service->CreerInfosCompletAvecContraintes(u"6C", u"", 0, 0, terminale, 0, 0, 0, u"", Principal(), 0, contraintes,
                                            TypeGenreNotation::Trimestrielle, classe);
  EXPECT_EQ(Lire(Classes(), classe).NumeroNiveau, terminale);
  EXPECT_NE(Doubles->Journal()[appels].rfind("IServiceNiveau", 0), 0u);
}

TEST_F(ClasseEssai, CreationEtapesDansLOrdre) {
  const uint32_t sixieme = Niveau(TypeOrigineCreationNiveau::OCN_Pre_6EME, u"6ème");
  const uint32_t vide = Creer(u"", true);
  Classes().SetNumeroClasseVide(vide);
  const uint32_t p1 = Periode(u"Trimestre 1");
  const uint32_t p2 = Periode(u"Trimestre 2");
  LienPalierP3(u"C1");
  LienPalierP3(u"C2");
  const uint32_t dupont = Personnel(u"Dupont");
  const uint32_t martin = Personnel(u"Martin");
  const size_t debut = Doubles->Journal().size();

  const uint32_t classe = Creer(u"6A");

  const std::vector<std::string> attendu = {
      "IServiceDisponibilite.CopierArticle(1," + N(vide) + "," + N(classe) + ",1)",
      "IServiceContrainteMatiereClasse.InitialiserDeLaClasse(" + N(classe) + ")",
      "IServiceRelationPeriodeNotationClasse.Creer(0," + N(classe) + ")",
      "IServiceRelationPeriodeNotationClasse.Creer(" + N(p1) + "," + N(classe) + ")",
      "IServiceRelationPeriodeNotationClasse.Creer(" + N(p2) + "," + N(classe) + ")",
      "IServiceRelationClassePilierDeCompetence.Creer(" + N(classe) + "," + N(Piliers[0]) + "," + N(PalierP3) + ")",
      "IServiceRelationClassePilierDeCompetence.Creer(" + N(classe) + "," + N(Piliers[1]) + "," + N(PalierP3) + ")",
      "IServiceRelationPersonnelRessource.Creer(" + N(dupont) + ",2," + N(classe) + ")",
      "IServiceRelationPersonnelRessource.Creer(" + N(martin) + ",2," + N(classe) + ")",
  };
  EXPECT_EQ(std::vector<std::string>(Doubles->Journal().begin() + static_cast<std::ptrdiff_t>(debut),
                                     Doubles->Journal().end()),
            attendu);
  const TypeClasse lu = Lire(Classes(), classe);
  EXPECT_EQ(lu.Nom, u"6A");
  EXPECT_EQ(lu.NumeroNiveau, sixieme);
  EXPECT_NE(lu.NumeroContraintes, Lire(Classes(), vide).NumeroContraintes);
  EXPECT_TRUE(Base().XiContraintesClasse()->ArticleExiste(lu.NumeroContraintes));
}

// A new class takes no calendar, even when the base has some: the table's
// defaults give it none (calendar 0, which the calendars' reference allows)
// until its calendar is set; the full creation takes the one it is given.
TEST_F(ClasseEssai, CreationSansCalendrierParDefaut) {
  Niveau(TypeOrigineCreationNiveau::OCN_Pre_6EME, u"6ème");
  const uint32_t premier = LignesEssai::CreerLigne<TypeCalendrier>(*Base().XiCalendrier(), [](TypeCalendrier& C) {
    C.Libelle = u"Année";
    C.Rang = 1;
  });
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(Lire(Classes(), Creer(u"6A")).NumeroCalendrier, 0u);
  uint32_t classe = 0;
  TypeContraintesClasse contraintes;
  Base().XiContraintesClasse()->InitialiserArticle(contraintes);
  Service->CreerInfosCompletAvecContraintes(u"6B", u"", 0, premier, 0, 0, 0, 0, u"", Principal(), 0, contraintes,
                                            TypeGenreNotation::Trimestrielle, classe);
  EXPECT_EQ(Lire(Classes(), classe).NumeroCalendrier, premier);
}

TEST_F(ClasseEssai, ClasseParDefautSansCopieNiContraintes) {
  // No name: no level found, one made with an empty label; then the period
  // relation, and neither availabilities nor subject constraints.
  const uint32_t vide = Creer(u"", true);
  EXPECT_EQ(Doubles->Journal(), (std::vector<std::string>{
                                    "IServiceNiveau.Creer(\"\")",
                                    "IServiceRelationPeriodeNotationClasse.Creer(0," + N(vide) + ")",
                                }));
}

TEST_F(ClasseEssai, CreationReprendLaClasseHistorique) {
  Niveau(TypeOrigineCreationNiveau::OCN_Pre_3EME, u"3ème");
  const uint32_t ancienne = ClasseHistorique(u"3EME B");
  const uint32_t autre = ClasseHistorique(u"3EME C");
  const uint32_t h1 = Historique(ancienne, 2020);
  const uint32_t h2 = Historique(ancienne, 2021);
  const uint32_t h3 = Historique(autre, 2021);

  const uint32_t classe = Creer(u"3ème b");

  const std::vector<std::string> attendu = {
      "IServiceHistorique.ModifierNumeroClasse(" + N(h1) + ",0," + N(classe) + ")",
      "IServiceHistorique.ModifierNumeroClasse(" + N(h2) + ",0," + N(classe) + ")",
      "IServiceClasseHistorique.Supprimer(" + N(ancienne) + ")",
  };
  std::vector<std::string> historique;
  for (const std::string& ligne : Doubles->Journal())
    if (ligne.rfind("IServiceHistorique", 0) == 0 || ligne.rfind("IServiceClasseHistorique", 0) == 0)
      historique.push_back(ligne);
  EXPECT_EQ(historique, attendu);
  EXPECT_FALSE(Base().XiClasseHistorique()->ArticleExiste(ancienne));
  EXPECT_TRUE(Base().XiClasseHistorique()->ArticleExiste(autre));
  EXPECT_EQ(Lire(*Base().XiHistorique(), h1).NumeroClasse, classe);
  EXPECT_EQ(Lire(*Base().XiHistorique(), h1).GenreClasseHistorique, CH_Classe);
  EXPECT_EQ(Lire(*Base().XiHistorique(), h3).NumeroClasse, autre);
}

TEST_F(ClasseEssai, NomPasseParLaPageDeCode) {
  // A character the code page cannot hold becomes "?" before the
  // comparison: "4ā" is the former class "4?".
  Niveau(TypeOrigineCreationNiveau::OCN_Pre_4EME, u"4ème");
  const uint32_t ancienne = ClasseHistorique(u"4?");
  Creer(u"4\u0101");
  EXPECT_FALSE(Base().XiClasseHistorique()->ArticleExiste(ancienne));
  // ModifierNom takes a former class over the same way.
  const uint32_t autre = ClasseHistorique(u"Élève");
  const uint32_t h = Historique(autre, 2019);
  const uint32_t classe = Creer(u"4Z");
  Service->ModifierNom(classe, u"ELEVE");
  EXPECT_EQ(Lire(Classes(), classe).Nom, u"ELEVE");
  EXPECT_FALSE(Base().XiClasseHistorique()->ArticleExiste(autre));
  EXPECT_EQ(Lire(*Base().XiHistorique(), h).NumeroClasse, classe);
}

TEST_F(ClasseEssai, DatePublierBrevetParDefaut) {
  TParametresAnnee& annee = *Base().ParametresAnnee();
  annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, 46100);
  annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, 46050);
  Niveau(TypeOrigineCreationNiveau::OCN_Pre_3EME, u"3ème");
  TypeContraintesClasse contraintes;
  Base().XiContraintesClasse()->InitialiserArticle(contraintes);
  struct TCas {
    TypeGenreNotation Genre;
    TDateTime Date;
  };
  const TCas cas[] = {{TypeGenreNotation::Trimestrielle, 46101},
                      {TypeGenreNotation::Semestrielle, 46051},
                      {TypeGenreNotation::Annuelle, annee.GetPremiereDate()},
                      {TypeGenreNotation::Aucun, 0}};
  int rang = 0;
  for (const TCas& c : cas) {
    uint32_t classe = 0;
    Service->CreerInfosCompletAvecContraintes(u"3" + Chaine(1, static_cast<char16_t>(u'A' + rang++)), u"", 0, 0, 0,
                                              0, 0, 0, u"", Principal(), 0, contraintes, c.Genre, classe);
    EXPECT_EQ(Lire(Classes(), classe).DatePublierBrevet, c.Date) << static_cast<int>(c.Genre);
  }
}

TEST_F(ClasseEssai, EtapeEnEchecNeLaisseRien) {
  Niveau(TypeOrigineCreationNiveau::OCN_Pre_6EME, u"6ème");
  const uint32_t ancienne = ClasseHistorique(u"6A");
  Historique(ancienne, 2020);
  Periode(u"Trimestre 1");
  Personnel(u"Dupont");
  // Each of the seven calls of the creation refused in turn (availabilities,
  // subject constraints, history, former class, two period relations, staff
  // link); a level created through the levels' service goes with the rest.
  for (int32_t k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const std::string avant = EtatClasses();
    Doubles->EchouerAuAppel(Doubles->NombreAppels() + k, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Creer(u"6A"); }), u"refusé");
    EXPECT_EQ(EtatClasses(), avant);
  }
  Doubles->EchouerAuAppel(Doubles->NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  const std::string avant = EtatClasses();
  EXPECT_EQ(MessageDe([&] { Creer(u"Atelier"); }), u"refusé");
  EXPECT_EQ(EtatClasses(), avant);
  Doubles->EchouerAuAppel(0, {});
  Creer(u"6A");
  EXPECT_FALSE(Base().XiClasseHistorique()->ArticleExiste(ancienne));
}

// ------------------------------------------------------------------ settings

TEST_F(ClasseEssai, ProfesseursPrincipaux) {
  const uint32_t p1 = Professeur(u"Un");
  const uint32_t p2 = Professeur(u"Deux");
  const uint32_t p3 = Professeur(u"Trois");
  struct TCas {
    int Operation;  // 1: ModifierProfPrincipal, 2: ModifierProfPrincipal2
    uint32_t Avant1, Avant2, Valeur, Apres1, Apres2;
  };
  const TCas cas[] = {
      {1, p1, p2, 0, p2, 0},   {1, p1, p2, p2, p2, 0}, {1, p1, p2, p3, p3, p2},
      {1, 0, 0, p3, p3, 0},    {2, 0, 0, p3, p3, 0},   {2, p1, 0, p3, p1, p3},
      {2, p1, p2, 0, p1, 0},
  };
  const uint32_t classe = Classe(u"5A");
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Operation) + " " + N(c.Avant1) + " " + N(c.Avant2) + " " + N(c.Valeur));
    Changer<TypeClasse>(Classes(), classe, [&](TypeClasse& C) {
      C.NumeroProfPrincipal = c.Avant1;
      C.NumeroProfPrincipal2 = c.Avant2;
    });
    if (c.Operation == 1)
      Service->ModifierProfPrincipal(classe, c.Valeur);
    else
      Service->ModifierProfPrincipal2(classe, c.Valeur);
    EXPECT_EQ(Lire(Classes(), classe).NumeroProfPrincipal, c.Apres1);
    EXPECT_EQ(Lire(Classes(), classe).NumeroProfPrincipal2, c.Apres2);
  }
  // A teacher that does not exist, or a class that does not: nothing changes.
  const std::string avant = EtatClasses();
  EXPECT_NE(MessageDe([&] { Service->ModifierProfPrincipal(classe, 999); }), u"(aucune exception)");
  EXPECT_NE(MessageDe([&] { Service->ModifierProfPrincipal2(999, p1); }), u"(aucune exception)");
  EXPECT_EQ(EtatClasses(), avant);
  // The array form goes on past a missing class and reports it.
  const IPtr<IResultat> resultat =
      Service->ModifierProfPrincipalTableau(TDynArray<uint32_t>{999, classe}, p1, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Lire(Classes(), classe).NumeroProfPrincipal, p1);
}

TEST_F(ClasseEssai, DivisionGEP) {
  TypeEtablissementBase secondaire =
      Lire(*Base().XiEtablissementBase(), Base().XiEtablissementBase()->GetEtablissementPrincipal());
  secondaire.Rang = Et_Secondaire;
  const uint32_t autreEtablissement = Base().XiEtablissementBase()->Creer(secondaire);
  const uint32_t contrat = CreerLigne<TypeContrat>(*Base().XiContrat(), [](TypeContrat& C) { C.Code = u"PU"; });
  const uint32_t division = CreerLigne<TypeDivisionGEP>(*Base().XiDivisionGEP(), [&](TypeDivisionGEP& D) {
    D.NumeroContrat = contrat;
    D.Nom = u"3B-GEP";
    D.Effectif = 28;
    D.NumeroEtablissementBase = autreEtablissement;
  });
  const uint32_t sansEffectif = Classe(u"3A");
  const uint32_t avecEffectif = Classe(u"3B");
  Changer<TypeClasse>(Classes(), avecEffectif, [](TypeClasse& C) { C.Effectif = 25; });
  const size_t debut = Doubles->Journal().size();

  Service->ModifierDivisionGEP(sansEffectif, division);
  Service->ModifierDivisionGEP(avecEffectif, division);
  EXPECT_EQ(Lire(Classes(), sansEffectif).Effectif, 28u);
  EXPECT_EQ(Lire(Classes(), avecEffectif).Effectif, 25u);
  EXPECT_EQ(Lire(Classes(), avecEffectif).NomDivisionGEP, u"3B-GEP");
  EXPECT_EQ(Lire(Classes(), avecEffectif).NumeroDivisionGEP, division);
  EXPECT_EQ(Lire(Classes(), avecEffectif).NumeroEtablissementBase, autreEtablissement);

  Service->ModifierDivisionGEP(avecEffectif, 0);
  EXPECT_EQ(Lire(Classes(), avecEffectif).NomDivisionGEP, u"");
  EXPECT_EQ(Lire(Classes(), avecEffectif).NumeroDivisionGEP, 0u);
  EXPECT_EQ(Lire(Classes(), avecEffectif).Effectif, 25u);

  EXPECT_EQ(std::vector<std::string>(Doubles->Journal().begin() + static_cast<std::ptrdiff_t>(debut),
                                     Doubles->Journal().end()),
            (std::vector<std::string>{"IServiceGroupe.MettreAJourContratDeClasse(" + N(sansEffectif) + ")",
                                      "IServiceGroupe.MettreAJourContratDeClasse(" + N(avecEffectif) + ")",
                                      "IServiceGroupe.MettreAJourContratDeClasse(" + N(avecEffectif) + ")"}));

  // The groups' refusal undoes the class's change.
  const std::string avant = EtatClasses();
  Doubles->EchouerAuAppel(Doubles->NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierDivisionGEP(sansEffectif, 0); }), u"refusé");
  EXPECT_EQ(EtatClasses(), avant);
  EXPECT_NE(MessageDe([&] { Service->ModifierDivisionGEP(sansEffectif, 999); }), u"(aucune exception)");
  EXPECT_EQ(EtatClasses(), avant);
}

TEST_F(ClasseEssai, DatesSaisieOrientations) {
  const uint32_t classe = Classe(u"3A");
  const TDateTime defautAvis = Base().RequetesClasse()->DateSaisieOrientationParDefaut(classe, DSO_Avis);
  const TDateTime defautDecision = Base().RequetesClasse()->DateSaisieOrientationParDefaut(classe, DSO_Decision);
  auto dates = [&] { return Lire(Classes(), classe).DatesSaisieOrientations; };
  auto poser = [&](TDateTime AAvis, TDateTime ADecision) {
    Changer<TypeClasse>(Classes(), classe, [&](TypeClasse& C) {
      C.DatesSaisieOrientations[DSO_Avis] = AAvis;
      C.DatesSaisieOrientations[DSO_Decision] = ADecision;
      C.DatesSaisieOrientations[DSO_Debut1iereDemandeFamille] = 45000;
    });
  };
  struct TCas {
    TDateTime AvisAvant, Valeur, AvisApres;
  };
  const TCas cas[] = {
      {0, 2.0, defautAvis},      {45500, 2.0, 45500},   {45500, 1.0, defautAvis},
      {0, 1.0, defautAvis},      {45500, 45600, 45600}, {45500, 2.5, 2.5},
      {45500, 0, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.AvisAvant) + " " + std::to_string(c.Valeur));
    poser(c.AvisAvant, 45700);
    Service->ModifierDatesSaisieOrientations(classe, TypeSetDateSaisieOrientation{DSO_Avis}, c.Valeur);
    EXPECT_EQ(dates()[DSO_Avis], c.AvisApres);
    EXPECT_EQ(dates()[DSO_Decision], 45700);
    EXPECT_EQ(dates()[DSO_Debut1iereDemandeFamille], 45000);
  }
  poser(0, 0);
  Service->ModifierDatesSaisieOrientations(classe, TypeSetDateSaisieOrientation{DSO_Avis, DSO_Decision}, 2.0);
  EXPECT_EQ(dates()[DSO_Avis], defautAvis);
  EXPECT_EQ(dates()[DSO_Decision], defautDecision);
}

TEST_F(ClasseEssai, ReglagesSimplesEtTableaux) {
  const uint32_t a = Classe(u"2A");
  const uint32_t b = Classe(u"2B");
  const TDynArray<uint32_t> classes{a, 999, b};
  // The array forms that list the classes they handled, and one that does
  // not.
  IPtr<IResultat> r = Service->ModifierPublierBrevetTableau(classes, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(r)->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_TRUE(Lire(Classes(), b).PublierBrevet);
  r = Service->ModifierEffectifTableau(classes, 30, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(Partiel(r)->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_EQ(Lire(Classes(), a).Effectif, 30u);
  EXPECT_NE(MessageDe([&] { Service->ModifierInfosTableau(classes, u"x", OOT_AnnulerSiErreur); }),
            u"(aucune exception)");
  EXPECT_EQ(Lire(Classes(), a).Infos, u"x");

  Service->ModifierPublierSaisieOrientations(a, TypeSetPublierSaisieOrientation{PSO_Avis, PSO_Decision}, true);
  EXPECT_EQ(Lire(Classes(), a).PublierSaisieOrientations[PSO_Avis], true);
  EXPECT_EQ(Lire(Classes(), a).PublierSaisieOrientations[PSO_Decision], true);
  const Boolean famille = Lire(Classes(), a).PublierSaisieOrientations[PSO_DemandeFamille];
  Service->ModifierPublierSaisieOrientations(a, TypeSetPublierSaisieOrientation{PSO_Avis}, false);
  EXPECT_EQ(Lire(Classes(), a).PublierSaisieOrientations[PSO_Avis], false);
  EXPECT_EQ(Lire(Classes(), a).PublierSaisieOrientations[PSO_Decision], true);
  EXPECT_EQ(Lire(Classes(), a).PublierSaisieOrientations[PSO_DemandeFamille], famille);

  Service->ModifierSuffixePourGroupe(a, u"-g");
  Service->ModifierCouleur(a, 0x123456);
  Service->ModifierDatePublierBrevet(a, 46000);
  EXPECT_EQ(Lire(Classes(), a).SuffixePourGroupe, u"-g");
  EXPECT_EQ(Lire(Classes(), a).Couleur, 0x123456);
  EXPECT_EQ(Lire(Classes(), a).DatePublierBrevet, 46000);
  // The establishment must exist, 0 refused.
  const std::string avant = EtatClasses();
  EXPECT_NE(MessageDe([&] { Service->ModifierEtablissement(a, 0); }), u"(aucune exception)");
  EXPECT_NE(MessageDe([&] { Service->ModifierFiliere(a, 999); }), u"(aucune exception)");
  EXPECT_NE(MessageDe([&] { Service->ModifierExamenScolaire(a, 999); }), u"(aucune exception)");
  EXPECT_EQ(EtatClasses(), avant);
}

}  // namespace ServicesClasseTest
