// The groups' service on a small school base whose other services are
// recording doubles: the two names derived from each other and kept unique
// (the display-name search with its fillers and prefixes, its end when
// nothing is free), the contract in a public establishment, the merge of
// two groups with or without the course service's refusal, the deletion's
// cascade in its order and its rollback, and the array forms.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/MessagesAvecDelai.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/structure/ImplServiceTrv_Groupe.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace ServicesGroupeTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Groupes : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description : {
             &DescriptionServiceRelationFamille,
             &DescriptionServiceRelationGroupeComposante,
             &DescriptionServiceModificationRessource,
             &DescriptionServicePublication,
             &DescriptionServiceInternetRelationActualitePublic,
             &DescriptionServiceInternetRelationEvenementPublic,
             &DescriptionServiceService,
             &DescriptionServiceEvaluation,
             &DescriptionServiceRelationPersonnelRessource,
             &DescriptionServiceCours,
             &DescriptionServiceRelationRessourceEleveTrv,
             &DescriptionServiceCorrespondance,
             &DescriptionServiceRelationSessionDeStageRessource,
         })
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    Impl = CreerService<TServiceGroupe>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceGroupe>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiGroupe& Xi() const { return *Base().XiGroupe(); }
  TypeGroupe Groupe(uint32_t ANumero) const { return Lire(Xi(), ANumero); }
  uint32_t CreerGroupe(const Chaine& ANomQEL, const Chaine& ANomVIRAMEL, bool ACreeDansQEL = true) {
    return CreerLigne<TypeGroupe>(Xi(), [&](TypeGroupe& AGroupe) {
      AGroupe.NomQEL = ANomQEL;
      AGroupe.NomVIRAMEL = ANomVIRAMEL;
      AGroupe.CreeDansQEL = ACreeDansQEL;
    });
  }
  uint32_t Creer(const Chaine& ANom, bool ACreeParQEL) {
    uint32_t numero = 0;
    Service->Creer(ANom, ACreeParQEL, false, numero);
    EXPECT_TRUE(Xi().ArticleExiste(numero)) << VersUtf8(ANom);
    return numero;
  }
  V JournalDepuis(size_t ADepuis) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADepuis), D.Journal().end());
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TServiceGroupe* Impl = nullptr;
  IPtr<IServiceGroupe> Service;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- Names

TEST_F(Groupes, CreationCoteNotesNomQELPrefixeDeSoulignes) {
  CreerGroupe(u"4A Latin", u"Latin 4A");
  struct Cas {
    const char16_t* Nom;
    const char16_t* NomQEL;
  };
  // Each creation keeps the display name as typed; the timetable name takes
  // as many underscores as the names already borne ask for.
  const Cas cas[] = {
      {u"4A Latin", u"_4A Latin"},
      {u"4A Latin", u"__4A Latin"},
      {u"4B Grec", u"4B Grec"},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    const uint32_t g = Creer(c.Nom, false);
    const TypeGroupe groupe = Groupe(g);
    EXPECT_EQ(VersUtf8(groupe.NomQEL), VersUtf8(c.NomQEL)) << rang;
    EXPECT_EQ(VersUtf8(groupe.NomVIRAMEL), VersUtf8(c.Nom)) << rang;
    EXPECT_FALSE(groupe.CreeDansQEL);
    EXPECT_EQ(groupe.NumeroNiveau, 0u);
    EXPECT_EQ(groupe.GenreNotation, TypeGenreNotation::Aucun);
    // The table keeps display names unique too: the group shows another
    // one before the next creation.
    Changer(Xi(), g, [&](TypeGroupe& AGroupe) { AGroupe.NomVIRAMEL = u"vu " + IntToStr(rang++); });
  }
}

TEST_F(Groupes, CreationCoteEmploiDuTempsNomVIRAMELCourtEtUnique) {
  const Chaine vingt = u"ABCDEFGHIJKLMNOPQRST";
  const uint32_t g1 = Creer(vingt, true);
  const uint32_t g2 = Creer(vingt + u"2", true);
  EXPECT_EQ(Groupe(g1).NomQEL, vingt);
  EXPECT_EQ(Groupe(g1).NomVIRAMEL, u"ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Groupe(g2).NomVIRAMEL, u"_ABCDEFGHIJKLMNO");
  EXPECT_TRUE(Groupe(g2).CreeDansQEL);
}

TEST_F(Groupes, CreationCoteEmploiDuTempsNiveauPredefiniDuPremierCaractere) {
  TXiNiveau& niveaux = *Base().XiNiveau();
  std::vector<uint32_t> predefinis;
  for (int32_t rang = 1; rang <= TXiNiveau::cNbNiveauxPredefinis; ++rang) {
    predefinis.push_back(CreerLigne<TypeNiveau>(niveaux, [&](TypeNiveau& ANiveau) {
      ANiveau.OrigineCreation = static_cast<TypeOrigineCreationNiveau>(rang);
      ANiveau.Libelle = u"N" + IntToStr(rang);
    }));
    niveaux.SetNumeroNiveauPredefini(rang, predefinis.back());
  }
  // "A" names a level by its label only: the groups look at built-in ones.
  CreerLigne<TypeNiveau>(niveaux, [](TypeNiveau& ANiveau) { ANiveau.Libelle = u"A"; });
  const std::pair<const char16_t*, uint32_t> cas[] = {
      {u"6A Latin", predefinis[0]}, {u"SECONDE Grec", predefinis[4]}, {u"t1 LV2", predefinis[6]},
      {u"Atelier", 0},
  };
  for (const auto& [nom, niveau] : cas) {
    EXPECT_EQ(Groupe(Creer(nom, true)).NumeroNiveau, niveau) << VersUtf8(nom);
    uint32_t numero = 0;
    Service->CreerParRepartition(Chaine(nom) + u" r", numero);
    const TypeGroupe reparti = Groupe(numero);
    EXPECT_EQ(reparti.NumeroNiveau, niveau) << VersUtf8(nom);
    EXPECT_TRUE(reparti.CreeParRepartition && reparti.CreeDansQEL);
    EXPECT_EQ(reparti.NomVIRAMEL, Copy(Chaine(nom) + u" r", 1, 16));
  }
  // From the grades side, no level.
  EXPECT_EQ(Groupe(Creer(u"6B Latin", false)).NumeroNiveau, 0u);
}

TEST_F(Groupes, NomVIRAMELUniqueRemplissagesEtPrefixes) {
  // The candidates of the name "A", filler by filler, prefix by prefix: the
  // filler put k times in front of prefix + name, cut to 16; the empty
  // prefix goes on to 16 fillers, the others stop after 16 - their length
  // shifts.
  std::vector<Chaine> candidats;
  for (const char16_t remplissage : {u'_', u'-'})
    for (const Chaine prefixe : {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"})
      for (int32_t k = 0; k <= 16 - static_cast<int32_t>(prefixe.size()); ++k)
        candidats.push_back(Copy(StringOfChar(remplissage, k) + prefixe + u"A", 1, 16));
  // "A" and "-A"..."" repeat nothing but "A" itself, which both fillers
  // start from.
  ASSERT_EQ(candidats.size(), 2u * (17 + 9 * 16));
  std::map<Chaine, uint32_t> porteurs;
  int32_t rang = 0;
  for (const Chaine& candidat : candidats) {
    if (porteurs.count(candidat) != 0) continue;
    porteurs[candidat] = CreerGroupe(u"Q" + IntToStr(rang++), candidat);
  }
  // Every candidate taken: no name, nothing created.
  const std::string etat = B.Etat({&Xi()});
  uint32_t numero = 0;
  try {
    Service->Creer(u"A", true, false, numero);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
    EXPECT_NE(dynamic_cast<TResultatBaseModificationElementImpossible*>(e.GetResultat().get()), nullptr);
  }
  EXPECT_EQ(B.Etat({&Xi()}), etat);

  // Freed one by one from the last, each candidate is found: the search
  // reaches the end of every prefix, in order.
  const std::pair<const char16_t*, const char16_t*> liberes[] = {
      {u"---------------9", u"---------------9"},
      {u"1A", u"1A"},
      {u"A", u"A"},
  };
  for (const auto& [libere, attendu] : liberes) {
    const auto& nomLibere = libere;
    Changer(Xi(), porteurs.at(libere), [&](TypeGroupe& AGroupe) { AGroupe.NomVIRAMEL = u"libre " + Chaine(nomLibere); });
    Chaine nom;
    ASSERT_TRUE(Base().XiGroupe()->ChercherNomVIRAMELUnique(u"A", 0, nom)) << VersUtf8(libere);
    EXPECT_EQ(VersUtf8(nom), VersUtf8(attendu));
  }
  // A candidate that only the group itself holds is free for it.
  const uint32_t porteur = porteurs.at(u"_A");
  Chaine nom;
  ASSERT_TRUE(Base().XiGroupe()->ChercherNomVIRAMELUnique(u"_A", porteur, nom));
  EXPECT_EQ(nom, u"_A");
}

TEST_F(Groupes, ModifierNomQEL) {
  struct Cas {
    const char16_t* NomQEL;      // before
    const char16_t* NomVIRAMEL;  // before
    const char16_t* Nouveau;
    const char16_t* NomVIRAMELApres;
  };
  // Another group shows "ABCDEFGHIJKLMNOP" and "Autre".
  CreerGroupe(u"zz1", u"ABCDEFGHIJKLMNOP");
  CreerGroupe(u"zz2", u"Autre");
  const Cas cas[] = {
      // Equal names up to case (and accents): both follow.
      {u"4A Latin", u"4a latin", u"4A Grec", u"4A Grec"},
      {u"Élèves 3", u"eleves 3", u"Eleves 4", u"Eleves 4"},
      // A 20-character name: the first 16, or shifted when shown elsewhere.
      {u"x1", u"X1", u"QRSTUVWXYZABCDEFGHIJ", u"QRSTUVWXYZABCDEF"},
      {u"x2", u"x2", u"ABCDEFGHIJKLMNOPQRST", u"_ABCDEFGHIJKLMNO"},
      // The new name only the group itself shows (case aside): no prefix.
      {u"Latin", u"LATIN", u"latin", u"latin"},
      // A display name the rule derived from the timetable name follows it.
      {u"ABCDEFGHIJKLMNOPxyz", u"_ABCDEFGHIJKLMNO", u"Grec", u"Grec"},
      // A display name set apart stays.
      {u"Chinois", u"Mandarin", u"Chinois LV2", u"Mandarin"},
      {u"Russe", u"Autre2", u"Autre", u"Autre2"},
  };
  for (const Cas& c : cas) {
    const uint32_t g = CreerGroupe(c.NomQEL, c.NomVIRAMEL);
    ASSERT_NE(g, 0u) << VersUtf8(c.NomQEL);
    Service->ModifierNomQEL(g, c.Nouveau);
    const TypeGroupe groupe = Groupe(g);
    EXPECT_EQ(VersUtf8(groupe.NomQEL), VersUtf8(c.Nouveau));
    EXPECT_EQ(VersUtf8(groupe.NomVIRAMEL), VersUtf8(c.NomVIRAMELApres)) << VersUtf8(c.NomQEL);
    ASSERT_TRUE(Xi().Supprimer(g));
  }
  EXPECT_THROW(Service->ModifierNomQEL(999, u"x"), EExceptionArticleInexistant);
}

TEST(NomsGroupes, MemesNomsSansCasseNiAccentsParLaPageDeCode1252) {
  struct Cas {
    const char16_t* A;
    const char16_t* B;
    bool Egaux;
  };
  const Cas cas[] = {
      {u"4A Latin", u"4a latin", true},
      {u"Élève", u"eleve", true},
      {u"Œuvre", u"œuvre", true},
      // Outside code page 1252 both become "?".
      {u"Группа", u"Гр", false},
      {u"ГРУППА", u"??????", true},
      {u"4A", u"4B", false},
      {u"co-op", u"coop", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(TServiceGroupe::MemesNoms(c.A, c.B), c.Egaux) << VersUtf8(c.A);
}

TEST_F(Groupes, ModifierNomVIRAMEL) {
  CreerGroupe(u"Latin", u"Latin affiché");
  const uint32_t qel = CreerGroupe(u"Grec", u"Grec", true);
  const uint32_t notes = CreerGroupe(u"Allemand", u"Allemand", false);
  Service->ModifierNomVIRAMEL(qel, u"Latin");
  EXPECT_EQ(Groupe(qel).NomQEL, u"Grec");
  EXPECT_EQ(Groupe(qel).NomVIRAMEL, u"Latin");
  Service->ModifierNomVIRAMEL(notes, u"Latin grands débutants");
  EXPECT_EQ(Groupe(notes).NomQEL, u"Latin grands débutants");
  Service->ModifierNomVIRAMEL(notes, u"Grec");
  EXPECT_EQ(Groupe(notes).NomQEL, u"_Grec");
}

// ---- One-field changes and the contract

TEST_F(Groupes, ModificationsDUnChampVerifientLaReferenceDAbord) {
  const uint32_t g = CreerGroupe(u"G", u"G");
  const uint32_t niveau = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& ANiveau) { ANiveau.Libelle = u"N"; });
  TypeGroupeGEP groupeGEP{};
  groupeGEP.Nom = u"GEP 1";
  const uint32_t gep = LigneBrute(*Base().XiGroupeGEP(), groupeGEP);
  Service->ModifierNiveau(g, niveau);
  Service->ModifierGroupeGEP(g, gep);
  Service->ModifierEffectif(g, 24);
  Service->ModifierMAJAutoDepuisQEL(g, true);
  TypeGroupe groupe = Groupe(g);
  EXPECT_EQ(groupe.NumeroNiveau, niveau);
  EXPECT_EQ(groupe.NumeroGroupeGEP, gep);
  EXPECT_EQ(groupe.NomGroupeGEP, u"GEP 1");
  EXPECT_EQ(groupe.Effectif, 24u);
  EXPECT_TRUE(groupe.MAJAutoDepuisQEL);
  // The level is checked before the group: on the reserved empty group, a
  // missing level is what is reported.
  const uint32_t vide = CreerLigne<TypeGroupe>(Xi(), [](TypeGroupe& A) { A.OrigineCreation = OCGr_Vide; });
  Xi().SetNumeroGroupeVide(vide);
  EXPECT_THROW(Service->ModifierNiveau(vide, 999), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Service->ModifierNiveau(vide, niveau); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_THROW(Service->ModifierNiveau(999, niveau), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierContrat(g, 999), EExceptionArticleInexistant);
  Service->ModifierGroupeGEP(g, 0);
  EXPECT_EQ(Groupe(g).NomGroupeGEP, u"");

  // The array form: the second element fails, under each option.
  for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
    const std::vector<uint32_t> tableau = {g, 999, g};
    IPtr<IResultat> resultat;
    try {
      resultat = Service->ModifierEffectifTableau(tableau, static_cast<uint32_t>(option) + 30, option);
    } catch (EResultat& e) {
      resultat = e.GetResultat();
    }
    ASSERT_TRUE(Partiel(resultat)) << option;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), option == OOT_AnnulerSiErreur ? 1 : 2);
  }
}

TEST_F(Groupes, ContratInchangeDansUnEtablissementPublic) {
  TypeEtablissement etablissement{};
  etablissement.Statut = SE_Public;
  const uint32_t e = LigneBrute(*Base().XiEtablissement(), etablissement);
  TypeEtablissementBase principal{};
  principal.Rang = Et_Principal;
  principal.NumeroEtablissement = e;
  principal.OrigineConstruction = OC_STSWEB;
  const uint32_t eb = LigneBrute(*Base().XiEtablissementBase(), principal);
  ASSERT_EQ(Base().XiEtablissementBase()->GetEtablissementPrincipal(), eb);
  const uint32_t g = CreerGroupe(u"G", u"G");
  const std::string etat = B.EtatComplet();
  // Not even the group is checked.
  Service->MettreAJourContratSiNecessaire(g);
  Service->MettreAJourContratSiNecessaire(999);
  const std::vector<uint32_t> tableau = {g, 999};
  EXPECT_EQ(Service->MettreAJourContratTableauSiNecessaire(tableau, OOT_AnnulerSiErreur), nullptr);
  Service->MettreAJourContratDeClasse(0);
  EXPECT_EQ(B.EtatComplet(), etat);
  EXPECT_THROW(Service->MettreAJourContratDeClasse(999), EExceptionArticleInexistant);
  // Private but not built from STS-WEB: the same.
  Changer(*Base().XiEtablissement(), e, [](TypeEtablissement& A) { A.Statut = SE_Prive; });
  Changer(*Base().XiEtablissementBase(), eb, [](TypeEtablissementBase& A) { A.OrigineConstruction = OC_GEP; });
  Service->MettreAJourContratSiNecessaire(999);
  // Private and built from STS-WEB: the group is checked.
  Changer(*Base().XiEtablissementBase(), eb, [](TypeEtablissementBase& A) { A.OrigineConstruction = OC_STSWEB; });
  EXPECT_THROW(Service->MettreAJourContratSiNecessaire(999), EExceptionArticleInexistant);
}

TEST_F(Groupes, ContratAligneSurLesDivisionsDansUnEtablissementPriveSTSWEB) {
  TypeEtablissement etablissement{};
  etablissement.Statut = SE_Prive;
  TypeEtablissementBase principal{};
  principal.Rang = Et_Principal;
  principal.NumeroEtablissement = LigneBrute(*Base().XiEtablissement(), etablissement);
  principal.OrigineConstruction = OC_STSWEB;
  LigneBrute(*Base().XiEtablissementBase(), principal);
  TXiContrat& contrats = *Base().XiContrat();
  const auto contrat = [&](const char16_t* ACode) {
    TypeContrat c{};
    c.Code = ACode;
    return LigneBrute(contrats, c);
  };
  const uint32_t reserve = contrat(u"");
  contrats.SetNumeroContratVide(reserve);
  const uint32_t sousContrat = contrat(u"1");
  const uint32_t horsContrat = contrat(u"2");
  // A class of a division under contract "1", component of two groups:
  // one under contract "2", one already under "1".
  TypeDivisionGEP division{};
  division.NumeroContrat = sousContrat;
  TypeClasse classe{};
  classe.NumeroDivisionGEP = LigneBrute(*Base().XiDivisionGEP(), division);
  const uint32_t c = LigneBrute(*Base().XiClasse(), classe);
  const auto groupe = [&](const char16_t* ANom, uint32_t AContrat) {
    const uint32_t g = CreerGroupe(ANom, ANom);
    Changer(Xi(), g, [&](TypeGroupe& A) { A.NumeroContrat = AContrat; });
    TypeRelationGroupeComposante lien{};
    lien.NumeroGroupe = g;
    lien.NumeroComposante = c;
    lien.GenreComposante = TypeGenreRessource::Classe;
    LigneBrute(*Base().XiRelationGroupeComposante(), lien);
    return g;
  };
  const uint32_t different = groupe(u"A", horsContrat);
  const uint32_t conforme = groupe(u"B", sousContrat);
  const std::vector<uint32_t> tableau = {different, 999, conforme};
  const IPtr<IResultat> resultat = Service->MettreAJourContratTableauSiNecessaire(tableau, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_EQ(Groupe(different).NumeroContrat, sousContrat);
  EXPECT_EQ(Groupe(conforme).NumeroContrat, sousContrat);
}

TEST_F(Groupes, ReinitialiserNomsGroupeGEPSaufLeGroupeVide) {
  const uint32_t vide = CreerLigne<TypeGroupe>(Xi(), [](TypeGroupe& A) {
    A.OrigineCreation = OCGr_Vide;
    A.NomGroupeGEP = u"V";
  });
  Xi().SetNumeroGroupeVide(vide);
  const uint32_t g1 = CreerGroupe(u"A", u"A");
  const uint32_t g2 = CreerGroupe(u"B", u"B");
  for (const uint32_t g : {g1, g2}) Changer(Xi(), g, [](TypeGroupe& A) { A.NomGroupeGEP = u"GEP"; });
  const IPtr<IResultat> resultat = Service->ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Groupe(vide).NomGroupeGEP, u"V");
  EXPECT_EQ(Groupe(g1).NomGroupeGEP, u"");
  EXPECT_EQ(Groupe(g2).NomGroupeGEP, u"");
  // The empty group itself is refused.
  EXPECT_EQ(MessageDe([&] { Service->ModifierNomGroupeGEP(vide, u""); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
}

// ---- Merge and deletion

// The thirteen steps before the row itself, for a group without dependants
// but one pupil membership.
V CascadeSuppression(uint32_t AMembre) {
  return {
      "IServiceRelationFamille.SupprimerTableau([],0)",
      "IServiceRelationGroupeComposante.SupprimerTableau([],0)",
      "IServiceModificationRessource.SupprimerTableau([],0)",
      "IServicePublication.SupprimerTableau([],0)",
      "IServiceInternetRelationActualitePublic.SupprimerTableau([],0)",
      "IServiceInternetRelationEvenementPublic.SupprimerTableau([],0)",
      "IServiceService.SupprimerTableau([],0)",
      "IServiceEvaluation.SupprimerTableau([],1)",
      "IServiceRelationPersonnelRessource.SupprimerTableau([],0)",
      "IServiceCours.Supprimer([],[0,1,2])",
      "IServiceRelationRessourceEleveTrv.Detruire(" + N(AMembre) + ")",
      "IServiceCorrespondance.SupprimerTableau([],0)",
      "IServiceRelationSessionDeStageRessource.SupprimerTableau([],0)",
  };
}

TEST_F(Groupes, SuppressionDansLOrdreEtAnnulee) {
  const uint32_t g = CreerGroupe(u"G", u"G");
  const uint32_t eleve = B.CreerEleve(u"Durand", 0);
  TypeRelationRessourceEleve membre{};
  membre.GenreRessource = TypeGenreRessource::Groupe;
  membre.NumeroRessource = g;
  membre.NumeroEleve = eleve;
  const uint32_t m = LigneBrute(*Base().XiRelationRessourceEleve(), membre);
  Agir("IServiceRelationRessourceEleveTrv.Detruire", [this](void* const* A) {
    ASSERT_TRUE(Base().XiRelationRessourceEleve()->Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  const V cascade = CascadeSuppression(m);
  const std::string etat = B.EtatComplet();
  for (const int32_t etape : {1, 8, 11, 13}) {
    const int32_t avant = D.NombreAppels();
    D.EchouerAuAppel(avant + etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(g); }), u"refusé") << etape;
    EXPECT_EQ(B.EtatComplet(), etat) << etape;
    EXPECT_EQ(JournalDepuis(static_cast<size_t>(avant)), V(cascade.begin(), cascade.begin() + etape)) << etape;
  }
  D.EchouerAuAppel(0, {});
  const size_t avant = D.Journal().size();
  Service->Supprimer(g);
  EXPECT_EQ(JournalDepuis(avant), cascade);
  EXPECT_FALSE(Xi().ArticleExiste(g));
  EXPECT_THROW(Service->Supprimer(g), EExceptionArticleInexistant);
}

TEST_F(Groupes, SupprimerTousEtLeGroupeVide) {
  const uint32_t vide = CreerLigne<TypeGroupe>(Xi(), [](TypeGroupe& A) { A.OrigineCreation = OCGr_Vide; });
  Xi().SetNumeroGroupeVide(vide);
  const uint32_t g1 = CreerGroupe(u"A", u"A");
  const uint32_t g2 = CreerGroupe(u"B", u"B");
  const IPtr<IResultat> resultat = Service->SupprimerTous(OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{vide});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_TRUE(Xi().ArticleExiste(vide));
  EXPECT_FALSE(Xi().ArticleExiste(g1) || Xi().ArticleExiste(g2));
}

TEST_F(Groupes, IdentifierSansCoursDeplaceSupprimeG2) {
  const uint32_t g1 = CreerGroupe(u"G1", u"G1");
  const uint32_t g2 = CreerGroupe(u"G2", u"G2");
  TypeDomaine domaine;
  domaine.InclurePlage(30, 31);
  const size_t avant = D.Journal().size();
  Service->Identifier(g1, g2, domaine);
  V attendu = {"IServiceCours.ModifierRessources([],1,[" + N(g2) + "],[" + N(g1) + "]," +
               TDoublesServices::Valeur(&domaine, &TypeInfo_TypeDomaine) + ",[0])"};
  for (const std::string& ligne : CascadeSuppression(0))
    if (ligne.find("Detruire") == std::string::npos) attendu.push_back(ligne);
  EXPECT_EQ(JournalDepuis(avant), attendu);
  EXPECT_TRUE(Xi().ArticleExiste(g1));
  EXPECT_FALSE(Xi().ArticleExiste(g2));
  EXPECT_THROW(Service->Identifier(g1, 999, domaine), EExceptionArticleInexistant);
}

TEST_F(Groupes, IdentifierRefuseGardeG2) {
  const uint32_t g1 = CreerGroupe(u"G1", u"G1");
  const uint32_t g2 = CreerGroupe(u"G2", u"G2");
  // Three courses of G2: one in the weeks, a parent course in the weeks,
  // one outside them.
  const auto cours = [&](TypeParenteCours AParente, uint8_t ADebut, uint8_t AFin) {
    TypeCours c{};
    c.Parente = AParente;
    const uint32_t numero = LigneBrute(*Base().XiCours(), c);
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = numero;
    lien.GenreRessource = TypeGenreRessource::Groupe;
    lien.NumeroRessource = g2;
    lien.DomaineRelation.InclurePlage(ADebut, AFin);
    LigneBrute(*Base().XiRelationCoursRessource(), lien);
    return numero;
  };
  const uint32_t dedans = cours(CoursSimple, 1, 10);
  cours(CoursPere, 1, 10);
  cours(CoursSimple, 20, 25);
  TypeDomaine domaine;
  domaine.InclurePlage(5, 6);
  Agir("IServiceCours.ModifierRessources", [](void* const* A) {
    ArgumentService<TypeRefusMultiple>(A, 0) = TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 1}};
  });
  const std::string etat = B.EtatComplet();
  const size_t avant = D.Journal().size();
  try {
    Service->Identifier(g1, g2, domaine);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
  }
  EXPECT_EQ(JournalDepuis(avant),
            V{"IServiceCours.ModifierRessources([" + N(dedans) + "],1,[" + N(g2) + "],[" + N(g1) + "]," +
              TDoublesServices::Valeur(&domaine, &TypeInfo_TypeDomaine) + ",[0])"});
  EXPECT_EQ(B.EtatComplet(), etat);
  EXPECT_TRUE(Xi().ArticleExiste(g2));
}

}  // namespace ServicesGroupeTest
