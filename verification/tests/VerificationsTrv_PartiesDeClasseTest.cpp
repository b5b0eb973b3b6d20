// The business checks of class parts and of the links between them, and
// the own corrector of a part's generation value, over a generated base
// whose pupils of parts are its part memberships: each fault reported
// under 12, repaired under 13, then clean under 12.
#include "verification/VerificationsTrv_PartiesDeClasse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/Erreur.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "queries/Requetes_Eleve.h"
#include "verification/tests/BaseVerificationEssai.h"
#include "verification/tests/ServiceRefuseEssai.h"

namespace VerificationsTrv_PartiesDeClasseTest {

namespace {

using namespace BaseScolaireVerifieeEssai;

// The base of the test in progress.
TBaseXiVlm* Base() { return TVerificationEnCours::EnCours(); }

constexpr uint32_t cAbsent = 0x0FFFFFF0u;

IPtr<IServiceClasse> Classes() { return ServiceDesClasses(*Base()); }

// A class with its partitions, parts, links and part memberships, made for
// one case and taken away at its end.
class TClasseEssai {
 public:
  // Through the service: a class comes with its constraints row.
  explicit TClasseEssai(const Chaine& ANom) { Classes()->Creer(ANom, false, Classe); }
  ~TClasseEssai() {
    for (auto i = FLiens.rbegin(); i != FLiens.rend(); ++i)
      if (Base()->XiRelationPartiesDeClasse()->ArticleExiste(*i)) Base()->XiRelationPartiesDeClasse()->Supprimer(*i);
    TDynArray<uint32_t> liens;
    Base()->XiRelationPartiesDeClasse()->GetNumerosArticles(liens);
    for (int32_t i = 0; i < liens.Length(); ++i) {
      TypeRelationPartiesDeClasse lien;
      Base()->XiRelationPartiesDeClasse()->LireArticle(liens[i], lien);
      if (EstAMoi(lien.NumeroPartie1) || EstAMoi(lien.NumeroPartie2))
        Base()->XiRelationPartiesDeClasse()->Supprimer(liens[i]);
    }
    for (auto i = FMembres.rbegin(); i != FMembres.rend(); ++i)
      if (Base()->XiRelationRessourceEleve()->ArticleExiste(*i)) Base()->XiRelationRessourceEleve()->Supprimer(*i);
    for (auto i = FParties.rbegin(); i != FParties.rend(); ++i)
      if (Base()->XiPartieDeClasse()->ArticleExiste(*i)) Base()->XiPartieDeClasse()->Supprimer(*i);
    for (auto i = FPartitions.rbegin(); i != FPartitions.rend(); ++i)
      if (Base()->XiPartition()->ArticleExiste(*i)) Base()->XiPartition()->Supprimer(*i);
    if (Base()->XiClasse()->ArticleExiste(Classe)) Classes()->Supprimer(Classe);
  }
  uint32_t Partition(const Chaine& ANom, bool AGaev) {
    TypePartition partition;
    Base()->XiPartition()->InitialiserArticle(partition);
    partition.Nom = ANom;
    partition.NumeroClasse = Classe;
    partition.Gaev = AGaev;
    FPartitions.push_back(Base()->XiPartition()->Creer(partition));
    return FPartitions.back();
  }
  uint32_t Partie(uint32_t APartition, const Chaine& ANom) {
    TypePartieDeClasse partie;
    Base()->XiPartieDeClasse()->InitialiserArticle(partie);
    partie.Nom = ANom;
    partie.NumeroClasse = Classe;
    partie.NumeroPartition = APartition;
    FParties.push_back(Base()->XiPartieDeClasse()->Creer(partie));
    return FParties.back();
  }
  uint32_t Lien(uint32_t APartie1, uint32_t APartie2, bool AObligatoire, bool ACreationManuelle) {
    TypeRelationPartiesDeClasse lien;
    Base()->XiRelationPartiesDeClasse()->InitialiserArticle(lien);
    lien.NumeroPartie1 = APartie1;
    lien.NumeroPartie2 = APartie2;
    lien.Obligatoire = AObligatoire;
    lien.CreationManuelle = ACreationManuelle;
    FLiens.push_back(Base()->XiRelationPartiesDeClasse()->Creer(lien));
    return FLiens.back();
  }
  // The pupil in the part, over the whole year.
  void Membre(uint32_t APartie, uint32_t AEleve) {
    TypeRelationRessourceEleve membre;
    Base()->XiRelationRessourceEleve()->InitialiserArticle(membre);
    membre.GenreRessource = TypeGenreRessource::PartieDivision;
    membre.NumeroRessource = APartie;
    membre.NumeroEleve = AEleve;
    membre.DateDebut = 1.0;
    membre.DateFin = CDateFinOuverte;
    FMembres.push_back(Base()->XiRelationRessourceEleve()->Creer(membre));
    EXPECT_NE(FMembres.back(), 0u);
  }
  bool EstAMoi(uint32_t APartie) const {
    for (const uint32_t partie : FParties)
      if (partie == APartie) return true;
    return false;
  }

  uint32_t Classe = 0;

 private:
  std::vector<uint32_t> FPartitions, FParties, FLiens, FMembres;
};

TypeRelationPartiesDeClasse LireLien(uint32_t APartie1, uint32_t APartie2, bool& AExiste) {
  TypeRelationPartiesDeClasse lien{};
  const uint32_t numero = Base()->XiRelationPartiesDeClasse()->NumeroRelation(APartie1, APartie2);
  AExiste = numero != 0 && Base()->XiRelationPartiesDeClasse()->TryLireArticle(numero, lien);
  return lien;
}

// The configuration's one-by-one management of pupils, for a case.
class TGestionParEleves {
 public:
  explicit TGestionParEleves(bool AValeur) : FAvant(Base()->ParametresConfiguration()->GetGestionParEleves()) {
    Base()->ParametresConfiguration()->SetGestionParEleves(AValeur);
  }
  ~TGestionParEleves() { Base()->ParametresConfiguration()->SetGestionParEleves(FAvant); }

 private:
  bool FAvant;
};

// A links service that refuses every call, in place of the base's own for
// one case.
using TLiensRefuses = ServiceRefuseEssai::TRefus<IServiceRelationPartiesDeClasse>;

}  // namespace

TEST(PartiesDeClasse, BaseGenereePropre) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  for (const Chaine table : {u"TXiPartieDeClasse", u"TXiRelationPartiesDeClasse"}) {
    EXPECT_EQ(verification.Metier(table, 12), "") << VersUtf8(table);
    EXPECT_EQ(verification.References(table, 12), "") << VersUtf8(table);
  }
}

// A part of the built-in empty class: valid without a name, deleted with
// one.
TEST(PartiesDeClasse, PartieDeLaClasseVide) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const TClasseVideEssai classeVide(*Base());
  const uint32_t vide = classeVide.Numero;
  struct TCas {
    const char* Cas;
    Chaine Nom;
    bool Faute;
  };
  for (const TCas& c : std::vector<TCas>{{"sans nom", u"", false}, {"avec un nom", u"Groupe perdu", true}}) {
    SCOPED_TRACE(c.Cas);
    TypePartieDeClasse partie;
    Base()->XiPartieDeClasse()->InitialiserArticle(partie);
    partie.Nom = c.Nom;
    partie.NumeroClasse = vide;
    const uint32_t numero = Base()->XiPartieDeClasse()->Creer(partie);
    const std::string faute = "NumeroClasse incorrect pour la PartieDeClasse numéro " + N(numero);
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), c.Faute ? faute : "");
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13), c.Faute ? faute + "\r\nSuppression article effectuée" : "");
    EXPECT_EQ(Base()->XiPartieDeClasse()->ArticleExiste(numero), !c.Faute);
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
    if (Base()->XiPartieDeClasse()->ArticleExiste(numero)) Base()->XiPartieDeClasse()->Supprimer(numero);
  }
}

// The class of a part follows its partition's.
TEST(PartiesDeClasse, ClasseDeLaPartition) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TClasseEssai a(u"Classe A"), b(u"Classe B");
  const uint32_t partition = a.Partition(u"Demi", false);
  const uint32_t partie = a.Partie(partition, u"Demi 1");
  InjecterValeur(Base()->XiPartieDeClasse(), partie, u"NumeroClasse", b.Classe);
  const std::string faute = "NumeroPartition incorrect pour la PartieDeClasse numéro " + N(partie);
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), faute);
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13), faute + "\r\nModification article effectuée");
  EXPECT_EQ(Base()->XiPartieDeClasse()->GetNumeroClasse(partie), a.Classe);
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
}

// The generation value must fit the kind of generation.
TEST(PartiesDeClasse, GenerationAutomatique) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TClasseEssai a(u"Classe générée");
  const uint32_t partition = a.Partition(u"Générées", false);
  const uint32_t partie = a.Partie(partition, u"Générée");
  const uint32_t matiere = Article(Base()->XiMatiere(), 1);
  ASSERT_NE(matiere, 0u);
  struct TCas {
    const char* Cas;
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
    bool Faute;
  };
  const std::vector<TCas> cas = {
      {"aucune, 0", GAPAucun, 0, false},       {"autre, 3", GAPAutre, 3, true},
      {"matière existante", GAPMatiere, matiere, false}, {"matière absente", GAPMatiere, cAbsent, true},
      {"dédoublement, 2", GAPDedoublement, 2, false}, {"dédoublement, 0", GAPDedoublement, 0, true},
      {"filles-garçons, 1", GAPFillesGarcons, 1, false}, {"un tiers, 3", GAPUnTiersDeuxTiers, 3, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    TypePartieDeClasse lue;
    Base()->XiPartieDeClasse()->LireArticle(partie, lue);
    lue.GenerationAutomatique = c.Genre;
    lue.ValeurGeneration = c.Valeur;
    ASSERT_TRUE(Base()->XiPartieDeClasse()->TXiCourant::Modifier(partie, &lue));
    const std::string faute = "GenerationAutomatique incorrect pour la PartieDeClasse numéro " + N(partie);
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), c.Faute ? faute : "");
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13), c.Faute ? faute + "\r\nModification article effectuée" : "");
    Base()->XiPartieDeClasse()->LireArticle(partie, lue);
    EXPECT_EQ(lue.GenerationAutomatique, c.Faute ? GAPAucun : c.Genre);
    EXPECT_EQ(lue.ValeurGeneration, c.Faute ? 0u : c.Valeur);
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
  }
}

// The reference corrector of the generation value: a subject that is gone
// leaves the part ungenerated.
TEST(PartiesDeClasse, CorrecteurValeurGeneration) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TClasseEssai a(u"Classe par matière");
  const uint32_t partie = a.Partie(0, u"Par matière");
  TypePartieDeClasse lue;
  Base()->XiPartieDeClasse()->LireArticle(partie, lue);
  lue.GenerationAutomatique = GAPMatiere;
  lue.ValeurGeneration = cAbsent;
  ASSERT_TRUE(Base()->XiPartieDeClasse()->TXiCourant::Modifier(partie, &lue));
  EXPECT_NE(verification.References(u"TXiPartieDeClasse", 12).find("ValeurGeneration"), std::string::npos);
  const std::string corrige = verification.References(u"TXiPartieDeClasse", 13);
  EXPECT_NE(corrige.find("Modification article effectuée (Table TXiPartieDeClasse ArticleNumero " + N(partie) + ")"),
            std::string::npos)
      << corrige;
  Base()->XiPartieDeClasse()->LireArticle(partie, lue);
  EXPECT_EQ(lue.GenerationAutomatique, GAPAucun);
  EXPECT_EQ(lue.ValeurGeneration, 0u);
  EXPECT_EQ(verification.References(u"TXiPartieDeClasse", 12), "");
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
}

// Parts sharing a pupil must be linked obligatorily (pupils managed one
// by one): a missing link is made (not manual), a link that is not
// obligatory becomes so and keeps its manual flag; nothing without the
// one-by-one management, without pupils, or between a GAEV part and its
// own partition.
TEST(PartiesDeClasse, LiensSiEleveCommun) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const uint32_t eleve = Article(Base()->XiEleve());
  ASSERT_NE(eleve, 0u);
  struct TCas {
    const char* Cas;
    bool GestionParEleves;
    bool EleveCommun;
    bool Gaev;           // both parts in one GAEV partition
    int Lien;            // 0: none; 1: (p, q) not obligatory, manual
    bool Faute;
  };
  const std::vector<TCas> cas = {
      {"sans lien", true, true, false, 0, true},
      {"lien non obligatoire", true, true, false, 1, true},
      {"gestion par élèves éteinte", false, true, false, 0, false},
      {"sans élève commun", true, false, false, 0, false},
      {"même partition GAEV", true, true, true, 0, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    const TGestionParEleves gestion(c.GestionParEleves);
    TClasseEssai a(u"Classe commune");
    const uint32_t partitionP = a.Partition(u"Langues", c.Gaev);
    const uint32_t partitionQ = c.Gaev ? partitionP : a.Partition(u"Options", false);
    const uint32_t p = a.Partie(partitionP, u"Allemand");
    const uint32_t q = a.Partie(partitionQ, u"Latin");
    a.Membre(p, eleve);
    if (c.EleveCommun) a.Membre(q, eleve);
    {
      // The fixture's pupils of a part are its memberships.
      TypeEnsembleCardinal eleves;
      Base()->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::PartieDivision, p, 0, eleves);
      ASSERT_EQ(eleves.Count(), 1);
      ASSERT_EQ(Base()->XiRelationRessourceEleve()->GetElevesDeRessourceSurPeriode(p, TypeGenreRessource::PartieDivision, 0, CDateFinOuverte).Count(), 1);
    }
    if (c.Lien == 1) {
      a.Lien(p, q, false, true);
      a.Lien(q, p, true, true);
    }
    const std::string faute = "Les parties Allemand et Latin n'ont pas de lien obligatoire et des élèves en communs";
    // Each part whose link to the other is missing or not obligatory says it.
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12),
              !c.Faute      ? ""
              : c.Lien == 0 ? faute + "\r\nLes parties Latin et Allemand n'ont pas de lien obligatoire et des élèves en "
                                      "communs"
                            : faute);
    if (!c.Faute) continue;
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13),
              faute + "\r\nCorrection des liens de parties pour la partie Allemand");
    bool existe = false;
    const TypeRelationPartiesDeClasse lien = LireLien(p, q, existe);
    ASSERT_TRUE(existe);
    EXPECT_TRUE(lien.Obligatoire);
    EXPECT_EQ(static_cast<bool>(lien.CreationManuelle), c.Lien == 1);
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
  }
}

// On the base as the server holds it, whose pupil queries answer no pupil
// for a class part, the check reads the part memberships themselves: two
// parts that share a pupil without an obligatory link are found and linked.
TEST(PartiesDeClasse, LiensSiEleveCommunSurLaBasePubliee) {
  TVerificationEnCours verification;
  const TGestionParEleves gestion(true);
  const uint32_t eleve = Article(Base()->XiEleve());
  TClasseEssai a(u"Classe publiée");
  const uint32_t p = a.Partie(a.Partition(u"Langues", false), u"Allemand");
  const uint32_t q = a.Partie(a.Partition(u"Options", false), u"Latin");
  a.Membre(p, eleve);
  a.Membre(q, eleve);
  TypeEnsembleCardinal eleves;
  Base()->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::PartieDivision, p, 0, eleves);
  EXPECT_EQ(eleves.Count(), 0);
  const std::string faute = "Les parties Allemand et Latin n'ont pas de lien obligatoire et des élèves en communs";
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12),
            faute + "\r\nLes parties Latin et Allemand n'ont pas de lien obligatoire et des élèves en communs");
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13),
            faute + "\r\nCorrection des liens de parties pour la partie Allemand");
  bool existe = false;
  EXPECT_TRUE(LireLien(p, q, existe).Obligatoire);
  EXPECT_TRUE(existe);
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
}

// When the service refuses the links, the next pass deletes the part
// (with its memberships), with the table's deletion pair; the other part
// then has nobody to share its pupil with.
TEST(PartiesDeClasse, LiensRefusesSuppressionDeLaPartie) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const TGestionParEleves gestion(true);
  const uint32_t eleve = Article(Base()->XiEleve());
  TClasseEssai a(u"Classe refusée");
  const uint32_t p = a.Partie(a.Partition(u"Un", false), u"Un");
  const uint32_t q = a.Partie(a.Partition(u"Deux", false), u"Deux");
  a.Membre(p, eleve);
  a.Membre(q, eleve);
  const std::string faute = "Les parties Un et Deux n'ont pas de lien obligatoire et des élèves en communs";
  {
    const TLiensRefuses refus(*Base());
    EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13),
              faute + "\r\nCorrection des liens de parties pour la partie Un\r\n" + faute +
                  "\r\nSuppression de la PartieDeClasse numéro " + N(p));
  }
  EXPECT_FALSE(Base()->XiPartieDeClasse()->ArticleExiste(p));
  EXPECT_TRUE(Base()->XiPartieDeClasse()->ArticleExiste(q));
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");
}

// The check alone over the whole base lists the parts found at fault.
TEST(PartiesDeClasse, LiensSiEleveCommunSurLaBase) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  const TGestionParEleves gestion(true);
  const uint32_t eleve = Article(Base()->XiEleve());
  TClasseEssai a(u"Classe opération");
  const uint32_t p = a.Partie(a.Partition(u"Un", false), u"Un");
  const uint32_t q = a.Partie(a.Partition(u"Deux", false), u"Deux");
  a.Membre(p, eleve);
  a.Membre(q, eleve);
  TArrayOfNumero concernees(false, true);
  IPtr<IErreur> mere;
  TVerificateurPartieDeClasse::VerifierLiensSiEleveCommunEntreParties(Base(), mere, &concernees);
  ASSERT_TRUE(mere);
  ASSERT_EQ(concernees.GetNombreElements(), 1);
  EXPECT_EQ(concernees.GetElement(0), p);
  bool existe = false;
  EXPECT_TRUE(LireLien(p, q, existe).Obligatoire);
  EXPECT_TRUE(existe);
}

// A GAEV part wants an obligatory link to every part of its class outside
// its partition and none to its own partition: the missing link is made,
// the link going out to its partition removed.
TEST(PartiesDeClasse, LiensDesPartiesGAEV) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TClasseEssai a(u"Classe à GAEV");
  const uint32_t gaev = a.Partition(u"GAEV", true);
  const uint32_t g1 = a.Partie(gaev, u"G1");
  const uint32_t g2 = a.Partie(gaev, u"G2");
  const uint32_t o = a.Partie(a.Partition(u"Autre", false), u"O");
  a.Lien(g1, g2, true, false);
  const std::string rapport =
      "Les parties G1 et G2 sont liées alors qu'elles appartiennent à la même partition GAEV.\r\n"
      "La partie GAEV G1 n'est pas liée à la partie O qui n'apartient pas à la même partition.\r\n"
      "Correction des liens de parties pour la partie GAEVG1\r\n"
      "La partie GAEV G2 n'est pas liée à la partie O qui n'apartient pas à la même partition.\r\n"
      "Correction des liens de parties pour la partie GAEVG2";
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 13), rapport);
  EXPECT_EQ(Base()->XiRelationPartiesDeClasse()->NumeroRelation(g1, g2), 0u);
  bool existe = false;
  EXPECT_TRUE(LireLien(g1, o, existe).Obligatoire);
  EXPECT_TRUE(existe);
  EXPECT_TRUE(LireLien(g2, o, existe).Obligatoire);
  EXPECT_TRUE(existe);
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12), "");

  // A link that is there but not obligatory.
  const uint32_t lien = Base()->XiRelationPartiesDeClasse()->NumeroRelation(g1, o);
  InjecterValeur(Base()->XiRelationPartiesDeClasse(), lien, u"Obligatoire", 0);
  EXPECT_EQ(verification.Metier(u"TXiPartieDeClasse", 12),
            "La partie GAEV G1 est liée à la partie O qui n'apartient pas à la même partition, mais ce lien n'est pas "
            "obligatoire.");
}

// A link between parts of two classes is deleted, and the reciprocity is
// not looked at; a missing reciprocal is made with the same flags, a
// reciprocal that differs only in its manual flag gets that flag.
TEST(PartiesDeClasse, LiensEntrePartiesEtReciproques) {
  TVerificationEnCours verification(cPartiesParAppartenances);
  TClasseEssai a(u"Classe lien A"), b(u"Classe lien B");
  const uint32_t pa = a.Partie(0, u"PA");
  const uint32_t qa = a.Partie(0, u"QA");
  const uint32_t pb = b.Partie(0, u"PB");

  const uint32_t croise = a.Lien(pa, pb, true, false);
  EXPECT_EQ(verification.Metier(u"TXiRelationPartiesDeClasse", 13),
            "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la RelationPartiesDeClasse "
            "numéro " + N(croise) + "\r\nSuppression article effectuée");
  EXPECT_FALSE(Base()->XiRelationPartiesDeClasse()->ArticleExiste(croise));

  struct TCas {
    const char* Cas;
    bool Reciproque;
    bool ObligatoireReciproque, ManuelleReciproque;
  };
  for (const TCas& c : std::vector<TCas>{{"réciproque absente", false, false, false},
                                         {"réciproque sans le drapeau manuel", true, true, false}}) {
    SCOPED_TRACE(c.Cas);
    const uint32_t lien = a.Lien(pa, qa, true, true);
    if (c.Reciproque) a.Lien(qa, pa, c.ObligatoireReciproque, c.ManuelleReciproque);
    const std::string faute = "Erreur de réciprocité pour la RelationPartiesDeClasse numéro " + N(lien);
    EXPECT_EQ(verification.Metier(u"TXiRelationPartiesDeClasse", 12), c.Reciproque ? faute + "\r\nErreur de réciprocité pour la RelationPartiesDeClasse numéro " + N(Base()->XiRelationPartiesDeClasse()->NumeroRelation(qa, pa)) : faute);
    EXPECT_EQ(verification.Metier(u"TXiRelationPartiesDeClasse", 13),
              faute + "\r\nCorrection réciprocité pour le RelationPartiesDeClasse numéro " + N(lien));
    bool existe = false;
    const TypeRelationPartiesDeClasse reciproque = LireLien(qa, pa, existe);
    ASSERT_TRUE(existe);
    EXPECT_TRUE(reciproque.Obligatoire);
    EXPECT_TRUE(reciproque.CreationManuelle);
    EXPECT_EQ(verification.Metier(u"TXiRelationPartiesDeClasse", 12), "");
    Base()->XiRelationPartiesDeClasse()->Supprimer(Base()->XiRelationPartiesDeClasse()->NumeroRelation(qa, pa));
    Base()->XiRelationPartiesDeClasse()->Supprimer(lien);
  }
}

}  // namespace VerificationsTrv_PartiesDeClasseTest
