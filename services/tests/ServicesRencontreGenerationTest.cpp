// The completion of a meeting session's parents' meetings for a pupil or a
// class, on a small school base whose teaching team comes from real courses:
// the meeting service and the two relation services are recording doubles
// that write the rows as the real services would (so that the completion
// sees its own creations); each case checks the exact calls, in order, and
// the rows left.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/meetings/ImplServiceTrv_RencontreInternes.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace ServicesRencontreGenerationTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;

constexpr uint32_t kDureeParDefaut = 10;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class GenerationRencontres : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Doubles = std::make_unique<TDoublesServices>(B.Liste());
    TBaseXiTrv* base = &Base();
    Doubles->Simuler(DescriptionServiceRencontre, [base](int32_t ASlot, void* const* A) {
      const Chaine nom = DescriptionServiceRencontre.Methodes[ASlot].Nom;
      TXiRencontre& rencontres = *base->XiRencontre();
      if (nom == u"CreerSurModele") {
        ArgumentService<uint32_t>(A, 1) = LigneBrute(rencontres, ArgumentService<TypeRencontre>(A, 0));
      } else if (nom == u"Dupliquer") {
        // As the service does: the row unplaced, the subject relations
        // copied, not the guardians.
        TypeRencontre copie = Lire(rencontres, ArgumentService<uint32_t>(A, 0));
        copie.Place = TXiRencontre::cPlaceAucune;
        copie.MeilleurePlace = TXiRencontre::cPlaceAucune;
        copie.Etat = TypeEtatCours::APoser;
        const uint32_t numero = LigneBrute(rencontres, copie);
        TCardinalDynArray relations;
        base->XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ArgumentService<uint32_t>(A, 0), relations);
        for (const uint32_t relation : relations) {
          TypeRelationRencontreMatiere ligne = Lire(*base->XiRelationRencontreMatiere(), relation);
          ligne.NumeroRencontre = numero;
          LigneBrute(*base->XiRelationRencontreMatiere(), ligne);
        }
        ArgumentService<uint32_t>(A, 1) = numero;
      } else if (nom == u"ModifierClasse") {
        LignesEssai::Changer(rencontres, ArgumentService<uint32_t>(A, 0),
                             [&](TypeRencontre& r) { r.NumeroClasse = ArgumentService<uint32_t>(A, 1); });
      } else if (nom == u"Supprimer") {
        SupprimerRencontre(*base, ArgumentService<uint32_t>(A, 0));
      } else if (nom == u"SupprimerTableau") {
        for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) SupprimerRencontre(*base, numero);
      }
    });
    Doubles->Simuler(DescriptionServiceRelationRencontreMatiere, [base](int32_t ASlot, void* const* A) {
      const Chaine nom = DescriptionServiceRelationRencontreMatiere.Methodes[ASlot].Nom;
      if (nom == u"Creer") {
        TypeRelationRencontreMatiere ligne{};
        ligne.NumeroRencontre = ArgumentService<uint32_t>(A, 0);
        ligne.NumeroMatiere = ArgumentService<uint32_t>(A, 1);
        ArgumentService<uint32_t>(A, 2) = LigneBrute(*base->XiRelationRencontreMatiere(), ligne);
      } else if (nom == u"Supprimer") {
        base->XiRelationRencontreMatiere()->Supprimer(ArgumentService<uint32_t>(A, 0));
      }
    });
    Doubles->Simuler(DescriptionServiceRelationRencontreResponsable, [base](int32_t ASlot, void* const* A) {
      if (Chaine(DescriptionServiceRelationRencontreResponsable.Methodes[ASlot].Nom) != u"Creer") return;
      TypeRelationRencontreResponsable ligne{};
      ligne.NumeroRencontre = ArgumentService<uint32_t>(A, 0);
      ligne.NumeroResponsable = ArgumentService<uint32_t>(A, 1);
      ArgumentService<uint32_t>(A, 2) = LigneBrute(*base->XiRelationRencontreResponsable(), ligne);
    });

    TypeMatiere vide{};
    vide.Code = u"";
    MatiereVide = LigneBrute(*Base().XiMatiere(), vide);
    Base().XiMatiere()->SetNumeroMatiereVide(MatiereVide);
    A = Matiere(u"A");
    Bm = Matiere(u"B");
    TypePeriodeCalendrier periode{};
    periode.Libelle = u"Année";
    periode.DomainePeriode = DomaineComplet;
    Periode = LigneBrute(*Base().XiPeriodeCalendrier(), periode);
    Classe = NouvelleClasse(u"3A");
    Session = NouvelleSession(GCMR_Toutes, false);
    LierClasseASession(Classe, Session);
  }
  void TearDown() override { Doubles.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }

  static void SupprimerRencontre(TBaseXiTrv& ABase, uint32_t ARencontre) {
    TCardinalDynArray matieres;
    ABase.XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(ARencontre, matieres);
    for (const uint32_t relation : matieres) ABase.XiRelationRencontreMatiere()->Supprimer(relation);
    const TypeListeCardinal responsables = ABase.XiRelationRencontreResponsable()->NumerosRelationsDeRencontre(ARencontre);
    for (int32_t i = 0; i < responsables.Count(); ++i)
      ABase.XiRelationRencontreResponsable()->Supprimer(responsables.Element(i));
    ABase.XiRencontre()->Supprimer(ARencontre);
  }

  uint32_t Matiere(const char16_t* ACode) {
    TypeMatiere matiere{};
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  uint32_t NouvelleClasse(const char16_t* ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t NouvelleSession(TypeGenreChoixMatiereRencontre AChoix, bool ADoubler) {
    TypeSessionRencontre session{};
    session.Libelle = u"Rencontres";
    session.DebutSession = 17 * 60;
    session.Duree = 180;
    session.NumeroPeriodeCalendrier = Periode;
    session.DureeRencontreParDefaut = kDureeParDefaut;
    session.DoublerDureeRencontreParDefaut = ADoubler;
    session.ChoixMatiereRencontre = AChoix;
    return LigneBrute(*Base().XiSessionRencontre(), session);
  }
  void Reglage(TypeGenreChoixMatiereRencontre AChoix, bool ADoubler = false) {
    LignesEssai::Changer(*Base().XiSessionRencontre(), Session, [&](TypeSessionRencontre& s) {
      s.ChoixMatiereRencontre = AChoix;
      s.DoublerDureeRencontreParDefaut = ADoubler;
    });
  }
  void LierClasseASession(uint32_t AClasse, uint32_t ASession) {
    TypeRelationClasseSessionRencontre relation{};
    relation.NumeroClasse = AClasse;
    relation.NumeroSession = ASession;
    LigneBrute(*Base().XiRelationClasseSessionRencontre(), relation);
  }
  // A pupil of the class over the whole year, with guardians of the given
  // legal ranks (0: a guardian who is not a legal one).
  uint32_t Eleve(const char16_t* ANom, std::initializer_list<uint32_t> ARangs, bool ASeparees = false,
                 uint32_t AClasse = 0) {
    TypeEleve eleve{};
    // Names are unique among pupils and among guardians.
    eleve.Nom = Chaine(ANom) + Chaine(1, static_cast<char16_t>(u'A' + Base().XiEleve()->NbArticles()));
    eleve.RencontresSepareesDesResponsables = ASeparees;
    const uint32_t numero = LigneBrute(*Base().XiEleve(), eleve);
    TypeRelationRessourceEleve appartenance{};
    appartenance.GenreRessource = TypeGenreRessource::Classe;
    appartenance.NumeroRessource = AClasse == 0 ? Classe : AClasse;
    appartenance.NumeroEleve = numero;
    appartenance.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
    appartenance.DateFin = Base().ParametresAnnee()->GetDerniereDate();
    LigneBrute(*Base().XiRelationRessourceEleve(), appartenance);
    for (const uint32_t rang : ARangs) {
      TypeResponsable responsable{};
      responsable.Nom = eleve.Nom + u" parent " + Chaine(1, static_cast<char16_t>(u'A' + Responsables.size()));
      responsable.IdPrv = cIdPrvResponsableAucun;
      TypeRelationEleveResponsable relation{};
      relation.NumeroEleve = numero;
      relation.NumeroResponsable = LigneBrute(*Base().XiResponsable(), responsable);
      relation.ResponsableLegal = rang;
      LigneBrute(*Base().XiRelationEleveResponsable(), relation);
      Responsables.push_back(relation.NumeroResponsable);
    }
    return numero;
  }
  uint32_t Professeur(const char16_t* ANom, uint32_t AMatierePref = 0) {
    TypeProfesseur professeur{};
    professeur.Nom = Chaine(ANom) + Chaine(1, static_cast<char16_t>(u'A' + Base().XiProfesseur()->NbArticles()));
    professeur.NumeroMatierePref = AMatierePref;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  // A weekly course of ADuree places of the subject, the teacher with the
  // class, all year.
  void Cours(uint32_t AProfesseur, uint32_t AMatiere, uint32_t ADuree, uint32_t AClasse = 0) {
    TypeCours cours{};
    cours.StatutCours = EnseignementNormal;
    cours.Place = 10 + 20 * Base().XiCours()->NbArticles();
    cours.Duree = ADuree;
    cours.Periode = SemaineAB;
    cours.DomaineCours = DomaineComplet;
    cours.DomainePotentiel = DomaineComplet;
    cours.Parente = CoursSimple;
    cours.Etat = TypeEtatCours::Pose;
    cours.NumeroMatiere = AMatiere;
    const uint32_t numero = LigneBrute(*Base().XiCours(), cours);
    TypeRelationCoursRessource relation{};
    relation.NumeroCours = numero;
    relation.GenreRessource = TypeGenreRessource::Professeur;
    relation.NumeroRessource = AProfesseur;
    relation.DomaineRelation = DomaineComplet;
    relation.NumeroMatiere = AMatiere;
    LigneBrute(*Base().XiRelationCoursRessource(), relation);
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse == 0 ? Classe : AClasse;
    relation.NumeroMatiere = 0;
    LigneBrute(*Base().XiRelationCoursRessource(), relation);
  }
  // An existing meeting of the pupil with the teacher, with its subjects
  // (the user subject, when given, on a relation of its own) and guardians.
  uint32_t Rencontre(uint32_t AEleve, uint32_t AProfesseur, std::initializer_list<uint32_t> AMatieres,
                     std::initializer_list<uint32_t> AResponsables, bool AManuelle = false,
                     uint32_t AMatiereUtilisateur = 0, uint32_t AClasse = 0) {
    TypeRencontre rencontre = Modele(AEleve, AProfesseur, kDureeParDefaut, AClasse);
    rencontre.CreationManuelle = AManuelle;
    const uint32_t numero = LigneBrute(*Base().XiRencontre(), rencontre);
    for (const uint32_t matiere : AMatieres) {
      TypeRelationRencontreMatiere relation{};
      relation.NumeroRencontre = numero;
      relation.NumeroMatiere = matiere;
      LigneBrute(*Base().XiRelationRencontreMatiere(), relation);
    }
    if (AMatiereUtilisateur != 0) {
      TypeRelationRencontreMatiere relation{};
      relation.NumeroRencontre = numero;
      relation.NumeroMatiereUtilisateur = AMatiereUtilisateur;
      LigneBrute(*Base().XiRelationRencontreMatiere(), relation);
    }
    for (const uint32_t responsable : AResponsables) {
      TypeRelationRencontreResponsable relation{};
      relation.NumeroRencontre = numero;
      relation.NumeroResponsable = responsable;
      LigneBrute(*Base().XiRelationRencontreResponsable(), relation);
    }
    return numero;
  }
  TypeRencontre Modele(uint32_t AEleve, uint32_t AProfesseur, uint32_t ADuree, uint32_t AClasse = 0) const {
    TypeRencontre rencontre{};
    Base().XiRencontre()->InitialiserArticle(rencontre);
    rencontre.NumeroSessionRencontre = Session;
    rencontre.NumeroEleve = AEleve;
    rencontre.NumeroProfesseur = AProfesseur;
    rencontre.NumeroClasse = AClasse == 0 ? Classe : AClasse;
    rencontre.Duree = ADuree;
    return rencontre;
  }

  // The journal's expected lines.
  std::string Creation(uint32_t AEleve, uint32_t AProfesseur, uint32_t ADuree = kDureeParDefaut) const {
    const TypeRencontre modele = Modele(AEleve, AProfesseur, ADuree);
    return "IServiceRencontre.CreerSurModele(" + TDoublesServices::Valeur(&modele, &TypeInfo_TypeRencontre) + ")";
  }
  static std::string Matiere(uint32_t ARencontre, uint32_t AMatiere) {
    return "IServiceRelationRencontreMatiere.Creer(" + N(ARencontre) + "," + N(AMatiere) + ")";
  }
  static std::string SansMatiere(uint32_t ARelation) {
    return "IServiceRelationRencontreMatiere.Supprimer(" + N(ARelation) + ")";
  }
  static std::string Responsable(uint32_t ARencontre, uint32_t AResponsable) {
    return "IServiceRelationRencontreResponsable.Creer(" + N(ARencontre) + "," + N(AResponsable) + ")";
  }
  static std::string Appel(const std::string& AMethode, std::initializer_list<uint32_t> ANumeros) {
    std::string texte = "IServiceRencontre." + AMethode + "(";
    bool premier = true;
    for (const uint32_t numero : ANumeros) {
      texte += (premier ? "" : ",") + N(numero);
      premier = false;
    }
    return texte + ")";
  }

  // The meetings of the pupil in the session, each as "subjects/guardians".
  std::vector<std::string> Rencontres(uint32_t AEleve) const {
    std::vector<std::string> lignes;
    const TypeListeCardinal rencontres = Base().XiRencontre()->NumerosRencontresDeSessionEtEleve(Session, AEleve, 0);
    for (int32_t i = 0; i < rencontres.Count(); ++i) {
      const uint32_t rencontre = rencontres.Element(i);
      TCardinalDynArray matieres;
      Base().XiRelationRencontreMatiere()->NumerosMatieresDeRencontre(rencontre, matieres);
      std::string ligne = N(rencontre) + ":";
      for (const uint32_t matiere : matieres) ligne += " m" + N(matiere);
      ligne += " /";
      const TypeListeCardinal responsables =
          Base().XiRelationRencontreResponsable()->NumerosResponsablesDeRencontre(rencontre);
      for (int32_t j = 0; j < responsables.Count(); ++j) ligne += " r" + N(responsables.Element(j));
      ligne += " d" + N(Lire(*Base().XiRencontre(), rencontre).Duree);
      lignes.push_back(ligne);
    }
    return lignes;
  }
  // The relation of the meeting with that subject (0: the user-only one).
  uint32_t RelationDe(uint32_t ARencontre, uint32_t AMatiere) const {
    TCardinalDynArray relations;
    Base().XiRelationRencontreMatiere()->NumerosRelationsDeRencontreEtMatiere(ARencontre, AMatiere, relations);
    return relations.Length() == 0 ? 0 : relations[0];
  }

  void PourEleve(uint32_t AEleve, uint32_t AChoix = 3) {
    TInternesServiceRencontre(Base(), B.Liste()).CompleterRencontresDeElevePourSession(Session, AChoix, AEleve);
  }
  void PourClasse() {
    TInternesServiceRencontre(Base(), B.Liste()).CompleterRencontresDeClassePourSession(Session, Classe);
  }
  const std::vector<std::string>& Journal() const { return Doubles->Journal(); }
  std::vector<std::string> Depuis(int32_t AAppel) const {
    return std::vector<std::string>(Journal().begin() + AAppel, Journal().end());
  }
  // A fresh class of the session for the next case of a table: its pupils
  // and teachers see nothing of the earlier cases'.
  void NouveauCas() {
    Classe = NouvelleClasse((u"C" + Chaine(1, static_cast<char16_t>(u'A' + Base().XiClasse()->NbArticles()))).c_str());
    LierClasseASession(Classe, Session);
    Responsables.clear();
  }
  static std::string MatieresUtilisateur(uint32_t ARencontre, uint32_t AMatiere) {
    return "IServiceRencontre.ModifierMatieresUtilisateur(" + N(ARencontre) + ",[" + N(AMatiere) + "],[])";
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> Doubles;
  std::vector<uint32_t> Responsables;  // in the order made
  uint32_t MatiereVide = 0;
  uint32_t A = 0;
  uint32_t Bm = 0;
  uint32_t Periode = 0;
  uint32_t Classe = 0;
  uint32_t Session = 0;
};

using Lignes = std::vector<std::string>;

// ---- Who gets meetings

TEST_F(GenerationRencontres, EleveSansResponsableLegalIgnore) {
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 2);
  const uint32_t sansLegal = Eleve(u"Sans", {0});
  const uint32_t avecLegal = Eleve(u"Avec", {1});
  const uint32_t responsable = Responsables.back();
  // The pupil alone: nothing at all.
  PourEleve(sansLegal);
  EXPECT_TRUE(Journal().empty());
  // The class: only the pupil with a legal guardian.
  PourClasse();
  const uint32_t m = Base().XiRencontre()->PlusGrandNumero();
  EXPECT_EQ(Journal(), (Lignes{Creation(avecLegal, prof), Matiere(m, A), Responsable(m, responsable)}));
  EXPECT_TRUE(Rencontres(sansLegal).empty());
  EXPECT_EQ(Rencontres(avecLegal), (Lignes{N(m) + ": m" + N(A) + " / r" + N(responsable) + " d10"}));
}

TEST_F(GenerationRencontres, ClasseHorsSessionRienPourLEleve) {
  const uint32_t autre = NouvelleClasse(u"3B");
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 2, autre);
  const uint32_t eleve = Eleve(u"Dehors", {1, 2}, false, autre);
  PourEleve(eleve);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Base().XiRencontre()->NbArticles(), 0u);
}

TEST_F(GenerationRencontres, SessionAbsenteRefuseeSansAppel) {
  const uint32_t eleve = Eleve(u"E", {1});
  TInternesServiceRencontre generation(Base(), B.Liste());
  EXPECT_THROW(generation.CompleterRencontresDeElevePourSession(999, 3, eleve), EExceptionArticleInexistant);
  EXPECT_THROW(generation.CompleterRencontresDeClassePourSession(999, Classe), EExceptionArticleInexistant);
  EXPECT_TRUE(Journal().empty());
}

// ---- The subjects of one meeting per teacher

TEST_F(GenerationRencontres, MatierePreferentielleOuLaPlusEnseignee) {
  Reglage(GCMR_PreferentielleProf);
  // The preferred subject: none or the empty subject give the longest one.
  const struct {
    uint32_t preferee;
    uint32_t attendue;
  } cas[] = {{0, A}, {MatiereVide, A}, {Bm, Bm}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.preferee);
    NouveauCas();
    const uint32_t prof = Professeur(u"P", c.preferee);
    Cours(prof, A, 4);
    Cours(prof, Bm, 2);
    const uint32_t eleve = Eleve(u"E", {1});
    const int32_t avant = Doubles->NombreAppels();
    PourEleve(eleve);
    const uint32_t m = Base().XiRencontre()->PlusGrandNumero();
    EXPECT_EQ(Depuis(avant), (Lignes{Creation(eleve, prof), Matiere(m, c.attendue), Responsable(m, Responsables[0])}));
  }
}

TEST_F(GenerationRencontres, LaPlusEnseigneeVideSupprimeToutMemeManuelles) {
  Reglage(GCMR_LaPlusEnseignee);
  const uint32_t prof = Professeur(u"P");
  Cours(prof, MatiereVide, 4);
  Cours(prof, A, 2);
  const uint32_t eleve = Eleve(u"E", {1});
  const uint32_t g = Responsables[0];
  const uint32_t automatique = Rencontre(eleve, prof, {A}, {g});
  const uint32_t manuelle = Rencontre(eleve, prof, {A}, {g}, true);
  PourEleve(eleve);
  EXPECT_EQ(Journal(), (Lignes{"IServiceRencontre.SupprimerTableau(" + DoublesServicesEssai::Liste({automatique, manuelle}) +
                               ",2)"}));
  EXPECT_TRUE(Rencontres(eleve).empty());
}

TEST_F(GenerationRencontres, CommuneToutesLesMatieresEtDureeDoublee) {
  for (const bool doubler : {false, true}) {
    SCOPED_TRACE(doubler);
    Reglage(GCMR_Toutes, doubler);
    NouveauCas();
    const uint32_t prof = Professeur(u"P");
    Cours(prof, A, 4);
    Cours(prof, Bm, 2);
    const uint32_t eleve = Eleve(doubler ? u"F" : u"E", {1, 2});
    const int32_t avant = Doubles->NombreAppels();
    PourEleve(eleve);
    const uint32_t m = Base().XiRencontre()->PlusGrandNumero();
    const uint32_t duree = doubler ? 2 * kDureeParDefaut : kDureeParDefaut;
    const Lignes attendu{Creation(eleve, prof, duree), Matiere(m, A), Matiere(m, Bm),
                         Responsable(m, Responsables[0]), Responsable(m, Responsables[1])};
    EXPECT_EQ(Depuis(avant), attendu);
    EXPECT_EQ(Rencontres(eleve), (Lignes{N(m) + ": m" + N(A) + " m" + N(Bm) + " / r" + N(Responsables[0]) + " r" +
                                         N(Responsables[1]) + " d" + N(duree)}));
  }
}

TEST_F(GenerationRencontres, SepareesUneRencontreParMatiereEtParResponsable) {
  // Doubling does not apply to one meeting per subject.
  Reglage(GCMR_NMatieresNRencontres, true);
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  Cours(prof, Bm, 2);
  const uint32_t eleve = Eleve(u"E", {1, 2}, true);
  const uint32_t g1 = Responsables[0];
  const uint32_t g2 = Responsables[1];
  PourEleve(eleve);
  const uint32_t m1 = 1;
  ASSERT_EQ(Base().XiRencontre()->NbArticles(), 4u);
  EXPECT_EQ(Journal(), (Lignes{Creation(eleve, prof), Matiere(m1, A), Responsable(m1, g1), Appel("Dupliquer", {m1}),
                               Responsable(m1 + 1, g2), Creation(eleve, prof), Matiere(m1 + 2, Bm),
                               Responsable(m1 + 2, g1), Appel("Dupliquer", {m1 + 2}), Responsable(m1 + 3, g2)}));
  const std::string a = " m" + N(A) + " /";
  const std::string b = " m" + N(Bm) + " /";
  EXPECT_EQ(Rencontres(eleve), (Lignes{"1:" + a + " r" + N(g1) + " d10", "2:" + a + " r" + N(g2) + " d10",
                                       "3:" + b + " r" + N(g1) + " d10", "4:" + b + " r" + N(g2) + " d10"}));
}

TEST_F(GenerationRencontres, SepareesPremierResponsableSeulDeuxRencontres) {
  Reglage(GCMR_NMatieresNRencontres);
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  Cours(prof, Bm, 2);
  const uint32_t eleve = Eleve(u"E", {1, 2}, true);
  const uint32_t g1 = Responsables[0];
  PourEleve(eleve, 1);
  EXPECT_EQ(Journal(), (Lignes{Creation(eleve, prof), Matiere(1, A), Responsable(1, g1), Creation(eleve, prof),
                               Matiere(2, Bm), Responsable(2, g1)}));
  EXPECT_EQ(Rencontres(eleve), (Lignes{"1: m" + N(A) + " / r" + N(g1) + " d10", "2: m" + N(Bm) + " / r" + N(g1) + " d10"}));
}

TEST_F(GenerationRencontres, SepareesJumelleCreeePourLAutreResponsable) {
  Reglage(GCMR_NMatieresNRencontres);
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  const uint32_t eleve = Eleve(u"E", {1, 2}, true);
  const uint32_t g1 = Responsables[0];
  const uint32_t g2 = Responsables[1];
  const uint32_t m1 = Rencontre(eleve, prof, {A}, {g1});
  PourEleve(eleve);
  const uint32_t m2 = m1 + 1;
  // The twin is made for the other guardian, then given the subject of its
  // pair.
  EXPECT_EQ(Journal(), (Lignes{Creation(eleve, prof), Responsable(m2, g2), Matiere(m2, A)}));
  EXPECT_EQ(Rencontres(eleve),
            (Lignes{N(m1) + ": m" + N(A) + " / r" + N(g1) + " d10", N(m2) + ": m" + N(A) + " / r" + N(g2) + " d10"}));
}

TEST_F(GenerationRencontres, SepareesSansJumellePourUnResponsableNonChoisi) {
  Reglage(GCMR_NMatieresNRencontres);
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  Cours(prof, Bm, 2);
  const uint32_t eleve = Eleve(u"E", {1, 2}, true);
  const uint32_t g1 = Responsables[0];
  const uint32_t m1 = Rencontre(eleve, prof, {A}, {g1});
  PourEleve(eleve, 1);
  // Only the first guardian was chosen: his missing meeting takes the
  // second subject; the other guardian gets none.
  const uint32_t m2 = m1 + 1;
  EXPECT_EQ(Journal(), (Lignes{Creation(eleve, prof), Responsable(m2, g1), Matiere(m2, Bm)}));
  EXPECT_EQ(Rencontres(eleve),
            (Lignes{N(m1) + ": m" + N(A) + " / r" + N(g1) + " d10", N(m2) + ": m" + N(Bm) + " / r" + N(g1) + " d10"}));
}

// ---- Existing meetings
TEST_F(GenerationRencontres, FormeDesRencontresSuitLeReglageDeLEleve) {
  // A joint meeting of a pupil now met separately is first split by the
  // service, a separate one of a pupil now met jointly first joined.
  for (const bool separees : {true, false}) {
    SCOPED_TRACE(separees);
    NouveauCas();
    const uint32_t prof = Professeur(u"P");
    Cours(prof, A, 4);
    const uint32_t eleve = Eleve(u"E", {1, 2}, separees);
    const uint32_t g1 = Responsables[0];
    if (separees)
      Rencontre(eleve, prof, {A}, {g1, Responsables[1]});
    else
      Rencontre(eleve, prof, {A}, {g1});
    const int32_t avant = Doubles->NombreAppels();
    PourEleve(eleve);
    const Lignes journal = Depuis(avant);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], Appel(separees ? "SeparerResponsablesDElevePourSession" : "ReunirResponsablesDElevePourSession",
                                {eleve, Session}));
  }
}


TEST_F(GenerationRencontres, SecondeRencontreSupprimeeSaufManuelle) {
  const uint32_t x = Matiere(u"X");
  const uint32_t y = Matiere(u"Y");
  for (const bool manuelle : {false, true}) {
    SCOPED_TRACE(manuelle);
    NouveauCas();
    const uint32_t prof = Professeur(u"P");
    Cours(prof, A, 4);
    Cours(prof, Bm, 2);
    const uint32_t eleve = Eleve(u"E", {1, 2});
    const uint32_t g1 = Responsables[0];
    const uint32_t g2 = Responsables[1];
    const uint32_t premiere = Rencontre(eleve, prof, {A}, {g1, g2}, false, y);
    const uint32_t seconde = Rencontre(eleve, prof, {Bm}, {g1, g2}, manuelle, x);
    const uint32_t userPremiere = RelationDe(premiere, 0);
    const uint32_t userSeconde = RelationDe(seconde, 0);
    const int32_t avant = Doubles->NombreAppels();
    PourEleve(eleve);
    // The user-only relations go and their subjects come back on the
    // meetings that stay; the first meeting receives every subject.
    Lignes attendu{SansMatiere(userPremiere), SansMatiere(userSeconde), Matiere(premiere, Bm),
                   MatieresUtilisateur(premiere, y)};
    attendu.push_back(manuelle ? MatieresUtilisateur(seconde, x) : Appel("Supprimer", {seconde}));
    EXPECT_EQ(Depuis(avant), attendu);
    EXPECT_EQ(Base().XiRencontre()->ArticleExiste(seconde), manuelle);
    EXPECT_NE(RelationDe(premiere, Bm), 0u);
  }
}

TEST_F(GenerationRencontres, MatiereQuiNEstPlusEnseigneeRetiree) {
  const uint32_t ancienne = Matiere(u"Z");
  const uint32_t autreClasse = NouvelleClasse(u"Ancienne");
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  const uint32_t eleve = Eleve(u"E", {1});
  const uint32_t g = Responsables[0];
  const uint32_t m = Rencontre(eleve, prof, {A, ancienne}, {g}, false, 0, autreClasse);
  const uint32_t relationAncienne = RelationDe(m, ancienne);
  PourEleve(eleve);
  // The meeting follows the pupil's class, and keeps only the subject still
  // taught.
  EXPECT_EQ(Journal(), (Lignes{Appel("ModifierClasse", {m, Classe}), SansMatiere(relationAncienne)}));
  EXPECT_EQ(Rencontres(eleve), (Lignes{N(m) + ": m" + N(A) + " / r" + N(g) + " d10"}));
}

// ---- Failures

TEST_F(GenerationRencontres, RelationRefuseeIgnoreeALaRepartition) {
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  Cours(prof, Bm, 2);
  const uint32_t eleve = Eleve(u"E", {1});
  const uint32_t g = Responsables[0];
  const uint32_t m = Rencontre(eleve, prof, {}, {g});
  // The first subject refused: the second is still given.
  Doubles->EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_NO_THROW(PourEleve(eleve));
  EXPECT_EQ(Journal(), (Lignes{Matiere(m, A), Matiere(m, Bm)}));
  EXPECT_EQ(Rencontres(eleve), (Lignes{N(m) + ": m" + N(Bm) + " / r" + N(g) + " d10"}));
}

TEST_F(GenerationRencontres, CreationRefuseeRemonte) {
  const uint32_t prof = Professeur(u"P");
  Cours(prof, A, 4);
  const uint32_t eleve = Eleve(u"E", {1});
  // A subject refused on a new meeting fails the whole completion.
  Doubles->EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(PourEleve(eleve), Exception);
  EXPECT_EQ(Journal().size(), 2u);
}

}  // namespace ServicesRencontreGenerationTest
