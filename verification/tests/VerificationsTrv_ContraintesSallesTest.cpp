// The business checks of subject constraints, constraint rows of classes
// and teachers, rooms and room groups, relaxations and pupil memberships,
// over a generated school base given the rows of each case: the report and
// repair under 13, word for word, then nothing found under 12.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/RequetesVisuVlm_Groupe.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Ressource.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "verification/VerificationsTrv_ContraintesSalles.h"
#include "verification/tests/BaseScolaireVerificationEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_ContraintesSallesTest {

namespace {

using namespace BaseScolaireVerificationEssai;
using G = TypeIncompatibiliteMatiereClasse;

const char* const cSuppression = "\r\nSuppression article effectuée";

// A constraint service that takes every change without doing it and
// deletes through the table: the correction then finds the fault again and
// deletes the constraint.
class TServiceContraintesInerte : public TObjetInterfacable, public IServiceContrainteMatiereClasse {
 public:
  explicit TServiceContraintesInerte(TXiContrainteMatiereClasse* AContraintes)
      : TObjetInterfacable(true), FContraintes(AContraintes) {}
  IServiceContrainteMatiereClasse* CommeService() { return this; }
  void ModifierMaxHeures(uint32_t, uint32_t) override {}
  void ModifierGenreSuccessionImposee(uint32_t, TypeGenreSuccessionImposee) override {}
  void Supprimer(uint32_t ANumero, bool) override { FContraintes->Supprimer(ANumero); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceContraintesInerte, IServiceContrainteMatiereClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiContrainteMatiereClasse* FContraintes;
};

class ContraintesSalles : public TEssaiBaseScolaire {
 protected:
  // A subject of the base other than the built-in blank one.
  uint32_t Matiere(int32_t ARang) const {
    const uint32_t vide = Base()->XiMatiere()->GetNumeroMatiereVide();
    for (int32_t rang = 0, trouves = 0;; ++rang) {
      const uint32_t numero = ArticleDeRang(Base()->XiMatiere(), rang);
      if (numero == 0) return 0;
      if (numero != vide && trouves++ == ARang) return numero;
    }
  }
  uint32_t Classe() const {
    const uint32_t vide = Base()->XiClasse()->GetNumeroClasseVide();
    const uint32_t premiere = ArticleDeRang(Base()->XiClasse(), 0);
    return premiere != vide ? premiere : ArticleDeRang(Base()->XiClasse(), 1);
  }
  uint32_t Contrainte(G AGenre, uint32_t AMatiere1, uint32_t AMatiere2, uint32_t AMaxHeures = 0,
                      TypeGenreSuccessionImposee ASuccession = gsiAucune) {
    TypeContrainteMatiereClasse contrainte{};
    contrainte.NumeroClasse = Classe();
    contrainte.NumeroMatiere1 = AMatiere1;
    contrainte.NumeroMatiere2 = AMatiere2;
    contrainte.Incompatibilite = AGenre;
    contrainte.MaxHeures = AMaxHeures;
    contrainte.GenreSuccessionImposee = ASuccession;
    return CreerSansControle(Base()->XiContrainteMatiereClasse(), &contrainte);
  }
  TypeContrainteMatiereClasse LireContrainte(uint32_t ANumero) const {
    TypeContrainteMatiereClasse contrainte;
    Base()->XiContrainteMatiereClasse()->LireArticle(ANumero, contrainte);
    return contrainte;
  }
  uint32_t Salle(const Chaine& ANom, int32_t AOccurences = 1) {
    TypeSalle salle;
    Base()->XiSalle()->InitialiserArticle(salle);
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    salle.NumeroSite = ArticleDeRang(Base()->XiSite());
    return CreerSansControle(Base()->XiSalle(), &salle);
  }
  Chaine NomSalle(uint32_t ANumero) const {
    TypeSalle salle;
    Base()->XiSalle()->LireArticle(ANumero, salle);
    return salle.Nom;
  }
  // The first pupil membership of the base that ACondition accepts; 0 when
  // none does.
  uint32_t PremiereRelation(const std::function<bool(const TypeRelationRessourceEleve&)>& ACondition) const {
    auto* relations = Base()->XiRelationRessourceEleve();
    for (int32_t rang = 0;; ++rang) {
      const uint32_t numero = ArticleDeRang(relations, rang);
      if (numero == 0) return 0;
      TypeRelationRessourceEleve relation;
      relations->LireArticle(numero, relation);
      if (ACondition(relation)) return numero;
    }
  }
  // A class membership of the base whose pupil has a single one.
  uint32_t RelationDeClasse() const {
    return PremiereRelation([this](const TypeRelationRessourceEleve& ARelation) {
      return ARelation.GenreRessource == TypeGenreRessource::Classe &&
             Base()->XiRelationRessourceEleve()
                     ->GetRelationsDeGenreDEleve(TypeGenreRessource::Classe, ARelation.NumeroEleve)
                     .Count() == 1;
    });
  }
  uint32_t RelationDeGroupe() const {
    return PremiereRelation([](const TypeRelationRessourceEleve& ARelation) {
      return ARelation.GenreRessource == TypeGenreRessource::Groupe;
    });
  }
};

}  // namespace

// A constraint of a symmetric kind between two subjects needs its twin, with
// the same hours from SuccessionInterdite on; a constraint on one subject,
// and the kinds without twin, need none.
TEST_F(ContraintesSalles, ContraintesSymetriques) {
  struct TCas {
    const char* Nom;
    G Genre;
    bool MemeMatiere;
    bool AvecSymetrique;
    uint32_t Heures, HeuresSymetrique;
    // "{0}": the constraint, "{1}": its twin.
    std::string Attendu;
    bool Restent;
  };
  const std::string faute = "Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro ";
  const std::vector<TCas> cas{
      {"MemeJournee sur une seule matière", G::MemeJournee, true, false, 0, 0, "", true},
      {"MemeJournee avec symétrique", G::MemeJournee, false, true, 0, 0, "", true},
      {"MemeJournee sans symétrique", G::MemeJournee, false, false, 0, 0, faute + "{0}" + cSuppression, false},
      {"MaxHJournee 4 et 3", G::MaxHJournee, false, true, 4, 3,
       faute + "{0}" + cSuppression + "\r\n" + faute + "{1}" + cSuppression, false},
      {"MaxHJournee 4 et 4", G::MaxHJournee, false, true, 4, 4, "", true},
      {"MaxHDemiJournee 2 et 3", G::MaxHDemiJournee, false, true, 2, 3,
       faute + "{0}" + cSuppression + "\r\n" + faute + "{1}" + cSuppression, false},
      {"SuccessionInterdite sans symétrique", G::SuccessionInterdite, false, false, 0, 0, "", true},
      {"OrdreHebdo sans symétrique", G::OrdreHebdo, false, false, 0, 0, "", true},
      {"DeuxJours sans symétrique", G::DeuxJours, false, false, 0, 0, faute + "{0}" + cSuppression, false},
  };
  for (const TCas& c : cas) {
    SetUp();
    const uint32_t m1 = Matiere(0), m2 = c.MemeMatiere ? m1 : Matiere(1);
    const uint32_t contrainte = Contrainte(c.Genre, m1, m2, c.Heures);
    const uint32_t symetrique = c.AvecSymetrique ? Contrainte(c.Genre, m2, m1, c.HeuresSymetrique) : 0;
    EXPECT_EQ(Corriger(u"TVerificateurContrainteMatiereClasse"), Remplacer(c.Attendu, {contrainte, symetrique}))
        << c.Nom;
    EXPECT_EQ(Base()->XiContrainteMatiereClasse()->ArticleExiste(contrainte), c.Restent) << c.Nom;
    EXPECT_EQ(Detecter(u"TVerificateurContrainteMatiereClasse"), "") << c.Nom;
  }
}

// Hours on a kind without hours, and a kind of imposed succession on a
// constraint that is none, are cleared through the constraint service (its
// twin with it); two MemeJournee twins pass the twin check whatever their
// hours.
TEST_F(ContraintesSalles, HeuresEtSuccessionsImposees) {
  struct TCas {
    const char* Nom;
    G Genre;
    bool AvecSymetrique;
    uint32_t Heures, HeuresSymetrique;
    TypeGenreSuccessionImposee Succession;
    std::string Attendu;  // "{0}": the constraint
  };
  const std::string heures =
      "ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro {0}\r\n"
      "Correction MaxHeure pour la ContrainteMatiereClasse numéro {0}";
  const std::string succession =
      "ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee numéro "
      "{0}\r\nCorrection GenreSuccessionImposee pour la ContrainteMatiereClasse numéro {0}";
  const std::vector<TCas> cas{
      {"MemeDemiJournee avec heures", G::MemeDemiJournee, false, 3, 0, gsiAucune, heures},
      {"MemeJournee 4 et 3", G::MemeJournee, true, 4, 3, gsiAucune, heures},
      {"MaxHDemiJournee avec heures", G::MaxHDemiJournee, false, 3, 0, gsiAucune, ""},
      {"MemeJournee avec J+1", G::MemeJournee, false, 0, 0, gsiJplus1, succession},
      {"SuccessionImposee avec demi-journée", G::SuccessionImposee, false, 0, 0, gsiDemiJournee, ""},
      {"Rien avec heures et succession", G::Rien, false, 2, 0, gsiDemiJournee, heures + "\r\n" + succession},
  };
  for (const TCas& c : cas) {
    SetUp();
    const uint32_t m1 = Matiere(0), m2 = c.AvecSymetrique ? Matiere(1) : m1;
    const uint32_t contrainte = Contrainte(c.Genre, m1, m2, c.Heures, c.Succession);
    const uint32_t symetrique = c.AvecSymetrique ? Contrainte(c.Genre, m2, m1, c.HeuresSymetrique, c.Succession) : 0;
    EXPECT_EQ(Corriger(u"TVerificateurContrainteMatiereClasse"), Remplacer(c.Attendu, {contrainte})) << c.Nom;
    const TypeContrainteMatiereClasse apres = LireContrainte(contrainte);
    const bool horaire = c.Genre == G::MaxHDemiJournee || c.Genre == G::MaxHJournee;
    EXPECT_EQ(apres.MaxHeures, horaire ? c.Heures : 0u) << c.Nom;
    EXPECT_EQ(apres.GenreSuccessionImposee, c.Genre == G::SuccessionImposee ? c.Succession : gsiAucune) << c.Nom;
    if (symetrique != 0) EXPECT_EQ(LireContrainte(symetrique).MaxHeures, 0u) << c.Nom;
    EXPECT_EQ(Detecter(u"TVerificateurContrainteMatiereClasse"), "") << c.Nom;
  }
}

// The constraint service taking the change without doing it, the fault is
// found again and the second correction deletes the constraint with its
// twin; the service missing, nothing can be done and both refusals are
// reported.
TEST_F(ContraintesSalles, CorrectionsDeContraintesRefusees) {
  auto* service = new TServiceContraintesInerte(Base()->XiContrainteMatiereClasse());
  const IPtr<IInterface> garde(service->CommeService());
  Base()->Services()->SetProxy(IServiceContrainteMatiereClasse::IID, service->CommeService());
  const uint32_t inerte = Contrainte(G::MemeDemiJournee, Matiere(0), Matiere(0), 3);
  EXPECT_EQ(Corriger(u"TVerificateurContrainteMatiereClasse"),
            Remplacer("ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro {0}\r\n"
                      "Correction MaxHeure pour la ContrainteMatiereClasse numéro {0}\r\n"
                      "ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro {0}\r\n"
                      "Suppression ContrainteMatiereClasse numéro {0}",
                      {inerte}));
  EXPECT_FALSE(Base()->XiContrainteMatiereClasse()->ArticleExiste(inerte));

  Base()->Services()->SetProxy(IServiceContrainteMatiereClasse::IID, nullptr);
  const uint32_t sansService = Contrainte(G::MemeJournee, Matiere(0), Matiere(0), 0, gsiJplus1);
  EXPECT_EQ(
      Corriger(u"TVerificateurContrainteMatiereClasse"),
      Remplacer("ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee "
                "numéro {0}\r\n"
                "Correction impossible de GenreSuccessionImposee pour ContrainteMatiereClasse numéro {0}\r\n"
                "ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee "
                "numéro {0}\r\n"
                "Suppression Impossible ContrainteMatiereClasse numéro {0}",
                {sansService}));
  EXPECT_TRUE(Base()->XiContrainteMatiereClasse()->ArticleExiste(sansService));
}

// The one-off correction of the constraints runs the hours and succession
// checks alone (not the twin check).
TEST_F(ContraintesSalles, CorrectionPonctuelleDesContraintes) {
  const uint32_t avecHeures = Contrainte(G::MemeDemiJournee, Matiere(0), Matiere(0), 3);
  const uint32_t sansSymetrique = Contrainte(G::MemeJournee, Matiere(0), Matiere(1), 0, gsiJplus1);
  IPtr<IErreur> mere;
  VerificateurTrv_ContrainteMatiereClasse::VerifierMaxHeuresNullEtGenreSuccessionAucune(Base(), mere);
  ASSERT_TRUE(mere);
  EXPECT_EQ(LireContrainte(avecHeures).MaxHeures, 0u);
  EXPECT_EQ(LireContrainte(sansSymetrique).GenreSuccessionImposee, gsiAucune);
  EXPECT_TRUE(Base()->XiContrainteMatiereClasse()->ArticleExiste(sansSymetrique));
}

// A class's or a teacher's constraint row used by nobody is deleted without
// a word; one shared by two articles is reported once and left, and the
// verification goes on with the next rows (no correction loop cut after ten
// passes). It is still reported afterwards.
TEST_F(ContraintesSalles, ReferencementsDesLignesDeContraintes) {
  struct TCas {
    const char16_t* Verificateur;
    const char* Table;
    const char* Trop;
    const char* Aucun;
  };
  const std::vector<TCas> cas{
      {u"TVerificateurContraintesClasse", "TXiContraintesClasse",
       "Article est trop référencé !!! Il faut penser à mettre dans le ModifierContraintesClasse des tables "
       "référencantes pour empêcher le multiréférencement",
       "Article n'est pas référencé !!!"},
      {u"TVerificateurContraintesProfesseur", "TXiContraintesProfesseur", "Article est trop referencé!!!",
       "Article n'est pas reference!!!"},
  };
  for (const TCas& c : cas) {
    SetUp();
    const bool classes = std::string(c.Table) == "TXiContraintesClasse";
    TXiClientServeur_* lignes = classes ? static_cast<TXiClientServeur_*>(Base()->XiContraintesClasse())
                                        : static_cast<TXiClientServeur_*>(Base()->XiContraintesProfesseur());
    TXiClientServeur_* proprietaires = classes ? static_cast<TXiClientServeur_*>(Base()->XiClasse())
                                               : static_cast<TXiClientServeur_*>(Base()->XiProfesseur());
    // The second owner takes the first one's row: its own is left unused.
    const uint32_t premier = ArticleDeRang(proprietaires, 1), second = ArticleDeRang(proprietaires, 2);
    const uint32_t partagee = LireValeur(proprietaires, premier, u"NumeroContraintes");
    const uint32_t delaissee = LireValeur(proprietaires, second, u"NumeroContraintes");
    ASSERT_NE(partagee, delaissee);
    InjecterValeur(proprietaires, second, u"NumeroContraintes", partagee);
    // And a row nobody ever used.
    TypeContraintesClasse ligneClasse{};
    TypeContraintesProfesseur ligneProfesseur{};
    const uint32_t orpheline =
        CreerSansControle(lignes, classes ? static_cast<void*>(&ligneClasse) : static_cast<void*>(&ligneProfesseur));
    const std::string trop = Remplacer(std::string(c.Trop) + " (Table " + c.Table + " ArticleNumero {0})", {partagee});
    const std::string aucun = std::string(c.Aucun) + " (Table " + c.Table + " ArticleNumero {0})";
    std::vector<std::pair<uint32_t, std::string>> lignesAttendues{
        {partagee, trop}, {delaissee, Remplacer(aucun, {delaissee})}, {orpheline, Remplacer(aucun, {orpheline})}};
    std::sort(lignesAttendues.begin(), lignesAttendues.end());
    std::string attendu;
    for (const auto& [numero, ligne] : lignesAttendues) attendu += (attendu.empty() ? "" : "\r\n") + ligne;
    EXPECT_EQ(Corriger(c.Verificateur), attendu) << c.Table;
    EXPECT_TRUE(lignes->ArticleExiste(partagee)) << c.Table;
    EXPECT_FALSE(lignes->ArticleExiste(delaissee)) << c.Table;
    EXPECT_FALSE(lignes->ArticleExiste(orpheline)) << c.Table;
    EXPECT_EQ(Detecter(c.Verificateur), trop) << c.Table;
  }
}

// The group of a room link, and of a resource's priority, must be a room of
// more than one occurrence.
TEST_F(ContraintesSalles, GroupesDeSalles) {
  const uint32_t groupe = Salle(u"Groupe d'essai", 2);
  const uint32_t simple = Salle(u"Salle d'essai");
  auto lien = [&](uint32_t AGroupe) {
    TypeRelationSalles relation{};
    relation.NumeroGroupe = AGroupe;
    relation.NumeroSalle = simple;
    return CreerSansControle(Base()->XiRelationSalles(), &relation);
  };
  auto priorite = [&](uint32_t AGroupe) {
    TypePrioriteRessourceGroupeDeSalles ligne{};
    ligne.NumeroGroupeDeSalles = AGroupe;
    ligne.GenreRessource = TypeGenreRessource::Classe;
    ligne.NumeroRessource = Classe();
    ligne.PrioriteRessource = 1;
    return CreerSansControle(Base()->XiPrioriteRessourceGroupeDeSalles(), &ligne);
  };
  const uint32_t lienGroupe = lien(groupe), lienSimple = lien(simple), lienAbsent = lien(0x0FFFFFF0u);
  EXPECT_EQ(Corriger(u"TVerificateurRelationSalles"),
            Remplacer("NombreDOccurences incorrect pour le RelationSalles numéro {0}" + std::string(cSuppression) +
                          "\r\nNombreDOccurences incorrect pour le RelationSalles numéro {1}" + cSuppression,
                      {lienSimple, lienAbsent}));
  EXPECT_TRUE(Base()->XiRelationSalles()->ArticleExiste(lienGroupe));
  EXPECT_EQ(Detecter(u"TVerificateurRelationSalles"), "");
  const uint32_t prioriteGroupe = priorite(groupe), prioriteSimple = priorite(simple);
  EXPECT_EQ(Corriger(u"TVerificateurPrioriteRessourceGroupeDeSalles"),
            Remplacer("NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles numéro {0}" +
                          std::string(cSuppression),
                      {prioriteSimple}));
  EXPECT_TRUE(Base()->XiPrioriteRessourceGroupeDeSalles()->ArticleExiste(prioriteGroupe));
  EXPECT_EQ(Detecter(u"TVerificateurPrioriteRessourceGroupeDeSalles"), "");
}

// A room's name with outer blanks (any character below 33) is trimmed, and
// given the first free "_%d" when the trimmed name is taken.
TEST_F(ContraintesSalles, NomsDeSallesSansEspaces) {
  struct TCas {
    const char16_t* Nom;
    std::vector<const char16_t*> Existantes;
    const char* Attendu;  // "{0}": the room
    const char16_t* Apres;
  };
  const char* const existe = "La salle numéro {0} existe déjà sans espace\r\nCorrection Nom pour la salle numéro {0}";
  const char* const espaces =
      "Le nom de la salle numéro {0} contient des espaces\r\nCorrection Nom pour la salle numéro {0}";
  const std::vector<TCas> cas{
      {u" B12", {u"B12"}, existe, u"B12_1"},
      {u" B12", {u"B12", u"B12_1"}, existe, u"B12_2"},
      {u"B12 ", {}, espaces, u"B12"},
      {u"\tB13\r\n", {}, espaces, u"B13"},
      {u"B 14", {}, "", u"B 14"},
  };
  for (const TCas& c : cas) {
    SetUp();
    for (const char16_t* nom : c.Existantes) Salle(nom);
    const uint32_t salle = Salle(c.Nom);
    EXPECT_EQ(Corriger(u"TVerificateurSalle"), Remplacer(c.Attendu, {salle})) << Utf8V(c.Nom);
    EXPECT_EQ(Utf8V(NomSalle(salle)), Utf8V(c.Apres));
    EXPECT_EQ(Detecter(u"TVerificateurSalle"), "") << Utf8V(c.Nom);
  }
}

// The room service refusing the new name, the second correction reports
// that the name could not be corrected and deletes nothing: the room and
// what hangs on it stay.
TEST_F(ContraintesSalles, RenommageDeSalleRefuse) {
  Salle(u"B12");
  const uint32_t groupe = Salle(u" B12", 2);
  TypeRelationSalles relation{};
  relation.NumeroGroupe = groupe;
  relation.NumeroSalle = ArticleDeRang(Base()->XiSalle());
  const uint32_t lien = CreerSansControle(Base()->XiRelationSalles(), &relation);
  Base()->Services()->SetProxy(IServiceSalle::IID, nullptr);
  EXPECT_EQ(Corriger(u"TVerificateurSalle"),
            Remplacer("La salle numéro {0} existe déjà sans espace\r\nCorrection Nom pour la salle numéro {0}\r\n"
                      "La salle numéro {0} existe déjà sans espace\r\n"
                      "La clé de l'article numéro {0} (Table TXiSalle) n'a pas pu être corrigée : l'article est "
                      "conservé",
                      {groupe}));
  EXPECT_EQ(Utf8V(NomSalle(groupe)), " B12");
  EXPECT_TRUE(Base()->XiRelationSalles()->ArticleExiste(lien));
}

// Relaxations naming the built-in empty resource of their kind, or the
// blank subject, go; the table's own empty row is left.
TEST_F(ContraintesSalles, Assouplissements) {
  // The first kind of resource whose table keeps an empty row in this base.
  auto* requetes = Base()->RequetesRessource();
  TypeGenreRessource genre = TypeGenreRessource::Professeur;
  uint32_t ressourceVide = 0;
  for (const TypeGenreRessource candidat :
       {TypeGenreRessource::Classe, TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
        TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
    if (ressourceVide == 0 && (ressourceVide = requetes->NumeroRessourcePredefinie(candidat)) != 0) genre = candidat;
  const uint32_t matiereVide = Base()->XiMatiere()->GetNumeroMatiereVide();
  ASSERT_NE(ressourceVide, 0u);
  ASSERT_NE(matiereVide, 0u);
  const uint32_t ressource = ArticleDeRang(requetes->TableDuGenre(genre)) != ressourceVide
                                 ? ArticleDeRang(requetes->TableDuGenre(genre))
                                 : ArticleDeRang(requetes->TableDuGenre(genre), 1);
  auto relaxation = [&](TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine, uint32_t ARessource,
                        uint32_t AMatiere, uint8_t ADiagnostic) {
    TypeRelationAssouplissementMatiereRessource ligne{};
    ligne.OrigineCreation = AOrigine;
    ligne.GenreRessource = genre;
    ligne.NumeroRessource = ARessource;
    ligne.NumeroMatiere = AMatiere;
    ligne.Diagnostic = static_cast<TypeDiagnostic>(ADiagnostic);
    return CreerSansControle(Base()->XiRelationAssouplissementMatiereRessource(), &ligne);
  };
  const uint32_t initiale = relaxation(OCRAMR_Vide, ressourceVide, matiereVide, 0);
  const uint32_t deRessourceVide = relaxation(OCRAMR_Utilisateur, ressourceVide, Matiere(0), 1);
  const uint32_t deMatiereVide = relaxation(OCRAMR_Utilisateur, ressource, matiereVide, 2);
  const uint32_t toutesDeux = relaxation(OCRAMR_Utilisateur, ressourceVide, matiereVide, 3);
  const uint32_t saine = relaxation(OCRAMR_Utilisateur, ressource, Matiere(0), 4);
  const std::string texteRessource =
      "NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro ";
  const std::string texteMatiere = "NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro ";
  EXPECT_EQ(Corriger(u"TVerificateurRelationAssouplissementMatiereRessource"),
            Remplacer(texteRessource + "{0}" + cSuppression + "\r\n" + texteMatiere + "{1}" + cSuppression + "\r\n" +
                          texteRessource + "{2}" + cSuppression,
                      {deRessourceVide, deMatiereVide, toutesDeux}));
  auto* table = Base()->XiRelationAssouplissementMatiereRessource();
  EXPECT_TRUE(table->ArticleExiste(initiale));
  EXPECT_TRUE(table->ArticleExiste(saine));
  EXPECT_EQ(Detecter(u"TVerificateurRelationAssouplissementMatiereRessource"), "");
}

// A membership ending before it starts: both dates in the program's short
// date format, the class, the pupil; deleted through the memberships'
// service of the verified base.
TEST_F(ContraintesSalles, DatesDesAppartenances) {
  const uint32_t numero = RelationDeClasse();
  ASSERT_NE(numero, 0u);
  auto* relations = Base()->XiRelationRessourceEleve();
  TypeRelationRessourceEleve relation;
  relations->LireArticle(numero, relation);
  relation.DateDebut = EncodeDate(2026, 9, 1);
  relation.DateFin = EncodeDate(2025, 8, 31);
  ModifierSansControle(relations, numero, &relation);
  TypeEleve eleve;
  Base()->XiEleve()->LireArticle(relation.NumeroEleve, eleve);
  TypeClasse classe;
  Base()->XiClasse()->LireArticle(relation.NumeroRessource, classe);
  const std::string table = Remplacer(" (Table TXiRelationRessourceEleve ArticleNumero {0})", {numero});
  EXPECT_EQ(Corriger(u"TVerificateurRelationRessourceEleve"),
            "Date de relation incoherente : 01/09/2026 > 31/08/2025 -> " + Utf8V(classe.Nom) + " " + Utf8V(eleve.Nom) +
                " " + Utf8V(eleve.Prenom) + " " + Utf8V(eleve.Prenom2) + table + "\r\nSuppression de la relation" +
                table);
  EXPECT_FALSE(relations->ArticleExiste(numero));
  EXPECT_EQ(Detecter(u"TVerificateurRelationRessourceEleve"), "");
}

// Two memberships of one pupil in one class (or group) whose dates overlap:
// the one tested first is reported with the pupil's and the resource's
// display names and deleted; memberships that follow each other pass.
TEST_F(ContraintesSalles, DoublonsDAppartenances) {
  struct TCas {
    const char* Nom;
    bool Groupe;
    bool Chevauchement;
  };
  const std::vector<TCas> cas{{"classe", false, true}, {"groupe", true, true}, {"classes successives", false, false}};
  for (const TCas& c : cas) {
    SetUp();
    auto* relations = Base()->XiRelationRessourceEleve();
    const uint32_t existante = c.Groupe ? RelationDeGroupe() : RelationDeClasse();
    ASSERT_NE(existante, 0u) << c.Nom;
    TypeRelationRessourceEleve relation;
    relations->LireArticle(existante, relation);
    TypeRelationRessourceEleve autre = relation;
    if (c.Chevauchement) {
      autre.DateFin = relation.DateDebut + 30;
    } else {
      // The existing one ends the day before the other starts.
      autre.DateDebut = relation.DateDebut + 31;
      TypeRelationRessourceEleve raccourcie = relation;
      raccourcie.DateFin = relation.DateDebut + 30;
      ModifierSansControle(relations, existante, &raccourcie);
    }
    const uint32_t seconde = CreerSansControle(relations, &autre);
    ASSERT_NE(seconde, 0u) << c.Nom;
    const uint32_t premiere = std::min(existante, seconde);
    const std::string eleve =
        Utf8V(Base()->RequetesVisuEleve()->NomEleveDeNumero(relation.NumeroEleve, MNP_Nom_Prenom));
    const std::string ressource =
        Utf8V(c.Groupe ? Base()->RequetesVisuGroupe()->NomGroupeDeNumero(relation.NumeroRessource)
                       : Base()->RequetesVisuClasse()->NomClasseDeNumero(relation.NumeroRessource));
    const std::string table = Remplacer(" (Table TXiRelationRessourceEleve ArticleNumero {0})", {premiere});
    const std::string attendu = c.Chevauchement ? std::string("Doublons de relations Eleve > ") +
                                                      (c.Groupe ? "Groupe" : "Classe") + " : " + eleve + " > " +
                                                      ressource + table + "\r\nSuppression de la relation" + table
                                                : "";
    EXPECT_EQ(Corriger(u"TVerificateurRelationRessourceEleve"), attendu) << c.Nom;
    EXPECT_EQ(relations->ArticleExiste(premiere), !c.Chevauchement) << c.Nom;
    EXPECT_TRUE(relations->ArticleExiste(std::max(existante, seconde))) << c.Nom;
    EXPECT_EQ(Detecter(u"TVerificateurRelationRessourceEleve"), "") << c.Nom;
  }
}

// The memberships' service missing from the verified base, the deletion
// raises to the table verifier and the membership stays.
TEST_F(ContraintesSalles, AppartenanceSansService) {
  const uint32_t numero = RelationDeClasse();
  auto* relations = Base()->XiRelationRessourceEleve();
  TypeRelationRessourceEleve relation;
  relations->LireArticle(numero, relation);
  std::swap(relation.DateDebut, relation.DateFin);
  relation.DateDebut = relation.DateFin + 1;
  ModifierSansControle(relations, numero, &relation);
  Base()->Services()->SetProxy(IServiceRelationRessourceEleve::IID, nullptr);
  IPtr<IServiceRelationRessourceEleve> service;
  VerificateurTrv_RelationRessourceEleve::ServiceRelationRessourceEleve(Base(), service);
  EXPECT_FALSE(service);
  EXPECT_THROW(Corriger(u"TVerificateurRelationRessourceEleve"), Exception);
  EXPECT_TRUE(relations->ArticleExiste(numero));
}

}  // namespace VerificationsTrv_ContraintesSallesTest
