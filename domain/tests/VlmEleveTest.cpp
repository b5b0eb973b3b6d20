#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmEleve.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmProfesseur.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/BaseCourante.h"
#include "platform/Conversions.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace VlmEleveTest {

using OutilsCurseur::NumeroCourant;

// The 32 bytes of a rights set, in upper-case hexadecimal.
std::string HexDroits(const TypeEnsembleDroitsUtilisateur& AEnsemble) {
  std::string hex;
  char octet[3];
  for (uint8_t o : AEnsemble.FOctets) {
    std::snprintf(octet, sizeof(octet), "%02X", o);
    hex += octet;
  }
  return hex;
}

// The bits 1 to 108 and 140 to 176.
const char* const cHexMasqueComplet = "FEFFFFFFFFFFFFFFFFFFFFFFFF1F000000F0FFFFFFFF01000000000000000000";
// The bits 140 to 176 and 220 to 235.
const char* const cHexMasqueRestreint = "0000000000000000000000000000000000F0FFFFFFFF0100000000F0FF0F0000";
// The restricted mask as rights: its counters (63 weeks each, beyond a year)
// read 0 weeks before and 1 week after (bit 229).
const char* const cHexDroitsRestreints = "0000000000000000000000000000000000F0FFFFFFFF01000000007020080000";

TypeEnsembleDroitsUtilisateur EnsembleDe(const TypeDroitsUtilisateur& ADroits) {
  TypeEnsembleDroitsUtilisateur ensemble;
  VlmEleve::DroitsVersEnsemble(ADroits, ensemble);
  return ensemble;
}

TEST(VlmEleve, LesDeuxMasquesBitABit) {
  EXPECT_EQ(HexDroits(VlmEleve::MasqueDroitsComplet()), cHexMasqueComplet);
  EXPECT_EQ(HexDroits(VlmEleve::MasqueDroitsRestreint()), cHexMasqueRestreint);
}

TEST(VlmEleve, CompteursDeSemaines) {
  TBaseCouranteEssai base(0);                            // 44 weeks
  EXPECT_EQ(HexDroits(VlmEleve::CoderSemainesAvant(5)),  // bits 223 and 225
            "0000000000000000000000000000000000000000000000000000008002000000");
  EXPECT_EQ(HexDroits(VlmEleve::CoderSemainesApres(6)),  // bits 230 and 231
            "00000000000000000000000000000000000000000000000000000000C0000000");
  EXPECT_EQ(HexDroits(VlmEleve::CoderSemainesAvant(45)), std::string(64, '0'));
  EXPECT_EQ(VlmEleve::DecoderSemainesAvant(VlmEleve::CoderSemainesAvant(44)), 44u);
  EXPECT_EQ(VlmEleve::DecoderSemainesApres(VlmEleve::CoderSemainesApres(44)), 44u);
  // A count beyond the year: weeks before 0, weeks after 1.
  TypeEnsembleDroitsUtilisateur cinquante;
  for (int bit : {1, 4, 5}) {
    cinquante.Inclure(static_cast<uint8_t>(223 + bit));
    cinquante.Inclure(static_cast<uint8_t>(229 + bit));
  }
  EXPECT_EQ(VlmEleve::DecoderSemainesAvant(cinquante), 0u);
  EXPECT_EQ(VlmEleve::DecoderSemainesApres(cinquante), 1u);
  // A year of 52 weeks: 53 cannot be coded.
  base->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 1) + 363,
                                                     Boolean(true));
  EXPECT_EQ(VlmEleve::DecoderSemainesAvant(VlmEleve::CoderSemainesAvant(52)), 52u);
  EXPECT_EQ(HexDroits(VlmEleve::CoderSemainesAvant(53)), std::string(64, '0'));
  EXPECT_EQ(HexDroits(VlmEleve::CoderSemainesApres(53)), std::string(64, '0'));
  // Without current base: nothing coded, nothing decoded.
  Stockage::ChangerBaseCourante(17);
  EXPECT_EQ(HexDroits(VlmEleve::CoderSemainesAvant(3)), std::string(64, '0'));
  EXPECT_EQ(VlmEleve::DecoderSemainesApres(VlmEleve::MasqueDroitsRestreint()), 0u);
}

TEST(VlmEleve, EmballageEtDeballageSontInverses) {
  TBaseCouranteEssai base(0);
  for (int decalage = 0; decalage < 3; ++decalage) {
    TypeDroitsUtilisateur droits;
    for (int bit = 0; bit < 256; ++bit) {
      const bool estDroit =
          (bit >= 1 && bit <= 108) || (bit >= 140 && bit <= 176) || (bit >= 220 && bit <= 222) || bit == 235;
      if (estDroit) droits.Droits[static_cast<size_t>(bit)] = (bit + decalage) % 3 == 0;
    }
    droits.SemainesAvant = 5 + static_cast<uint32_t>(decalage);
    droits.SemainesApres = 44 - static_cast<uint32_t>(decalage);
    TypeEnsembleDroitsUtilisateur ensemble;
    const bool droit235 = VlmEleve::DroitsVersEnsemble(droits, ensemble);
    EXPECT_EQ(droit235, static_cast<bool>(droits.Droits[235])) << decalage;
    TypeDroitsUtilisateur relus;
    EXPECT_EQ(VlmEleve::EnsembleVersDroits(ensemble, relus), droit235);
    for (int bit = 0; bit < 256; ++bit)
      EXPECT_EQ(static_cast<bool>(relus.Droits[static_cast<size_t>(bit)]),
                static_cast<bool>(droits.Droits[static_cast<size_t>(bit)]))
          << bit;
    EXPECT_EQ(relus.SemainesAvant, droits.SemainesAvant);
    EXPECT_EQ(relus.SemainesApres, droits.SemainesApres);
  }
}

// The rights of the connected user, shown by the bits of their set.
std::string HexDroitsUtilisateurConnecte() {
  TypeDroitsUtilisateur droits;
  VlmEleve::DroitsUtilisateurConnecte(droits);
  return HexDroits(EnsembleDe(droits));
}

TEST(VlmEleve, DroitsDesGroupes) {
  TBaseCouranteEssai base(0);
  // Without users base (no groups table): every bit, cut to the full mask.
  TypeDroitsUtilisateur droits;
  VlmEleve::DroitsDuGroupeUtilisateurs(1, droits);
  EXPECT_EQ(HexDroits(EnsembleDe(droits)), cHexMasqueComplet);
  TUtilisateurConnecteEssai utilisateurs;
  const struct {
    TypeGenreAutorisation Autorisations;
    const char* Hex;
  } cas[] = {
      {GA_Admin, cHexMasqueComplet},
      {GA_Modif, cHexMasqueComplet},
      {GA_ModifRestreinte, cHexDroitsRestreints},
      {GA_Consult, cHexDroitsRestreints},
  };
  for (const auto& k : cas) {
    VlmEleve::DroitsDuGroupeUtilisateurs(utilisateurs.GroupeToutesLesDroits(k.Autorisations), droits);
    EXPECT_EQ(HexDroits(EnsembleDe(droits)), k.Hex) << static_cast<int>(k.Autorisations);
  }
  // A group holding only bits outside the restricted mask, in consultation:
  // nothing left.
  VlmEleve::DroitsDuGroupeUtilisateurs(utilisateurs.Groupe(GA_Consult, {1, 78, 108, 139, 177, 219, 236}), droits);
  EXPECT_EQ(HexDroits(EnsembleDe(droits)), std::string(64, '0'));
  // A group that does not exist: no right.
  VlmEleve::DroitsDuGroupeUtilisateurs(99, droits);
  EXPECT_EQ(HexDroits(EnsembleDe(droits)), std::string(64, '0'));
}

TEST(VlmEleve, DroitsDeLUtilisateurConnecte) {
  TBaseCouranteEssai base(0);
  const std::string restreint = cHexDroitsRestreints;
  // Without connected-user manager: the restricted rights.
  EXPECT_EQ(HexDroitsUtilisateurConnecte(), restreint);
  TUtilisateurConnecteEssai u;
  const uint32_t admin = u.GroupeToutesLesDroits(GA_Admin);
  const uint32_t consultation = u.GroupeToutesLesDroits(GA_Consult);
  u.Utilisateur(10, u"dupont", admin);
  u.Utilisateur(11, u"", admin);
  u.Utilisateur(12, u"martin", consultation);
  const uint32_t sansGroupe = u.Utilisateur(13, u"durand", 0);
  TypeAffectationUtilisateur ailleurs{};
  ailleurs.NumeroProfilServeur = u.AutreProfil;
  ailleurs.NumeroGroupeUtilisateurs = admin;
  ailleurs.NumeroUtilisateur = sansGroupe;
  CreerLigne(*u.Base->AffectationsUtilisateurs(), ailleurs);
  const uint32_t supprime = u.Utilisateur(14, u"parti", 0);

  const struct {
    const char* Nom;
    uint32_t Ident;
    const char* Hex;
  } cas[] = {
      {"groupe d'administration", 10, cHexMasqueComplet},
      // A user without login is not given the full rights.
      {"login vide", 11, restreint.c_str()},
      {"groupe de consultation", 12, cHexDroitsRestreints},
      {"sans groupe dans le profil courant", 13, restreint.c_str()},
      {"utilisateur inconnu", 99, restreint.c_str()},
  };
  for (const auto& k : cas) {
    u.Connecter(k.Ident);
    EXPECT_EQ(HexDroitsUtilisateurConnecte(), k.Hex) << k.Nom;
  }
  // A user whose row has gone since his login: the restricted rights.
  u.Connecter(14);
  u.Base->Utilisateurs()->Supprimer(supprime);
  EXPECT_EQ(HexDroitsUtilisateurConnecte(), restreint);

  // The rights tests read them.
  u.Connecter(10);
  EXPECT_TRUE(VlmEleve::UtilisateurVoitIdentifiantsEleves());
  EXPECT_TRUE(VlmEleve::DroitConsultationAnneeEcoulee());
  EXPECT_FALSE(VlmEleve::DroitConsultationRestreinte());
  EXPECT_EQ(VlmEleve::NbSemainesConsultationAvant(), 0u);
  u.Connecter(12);
  EXPECT_FALSE(VlmEleve::UtilisateurVoitIdentifiantsEleves());
  EXPECT_TRUE(VlmEleve::DroitConsultationRestreinte());
  EXPECT_EQ(VlmEleve::NbSemainesConsultationAvant(), 0u);
  EXPECT_EQ(VlmEleve::NbSemainesConsultationApres(), 1u);
  // No server profile is ever allowed: the ENT logins stay hidden.
  EXPECT_FALSE(VlmEleve::UtilisateurAutoriseSurProfilCourant());
  EXPECT_FALSE(VlmEleve::UtilisateurVoitIdentifiantsENT());
  // A current teacher hides the pupils' logins.
  u.Connecter(10);
  VlmEleve::SetNumeroProfesseurCourant(2);
  EXPECT_FALSE(VlmEleve::UtilisateurVoitIdentifiantsEleves());
}

// A base with a permission profile per case; teacher 1 is the built-in one
// while the base is not loaded, so the tested teachers come after it.
struct TProfilsEleve {
  TProfilsEleve() : B(0) {
    B.Professeur(u"Interne");
    TypeAutorisationProfesseur vide{};
    vide.Libelle = u"Vide";
    ProfilVide = CreerLigne(*B->XiAutorisationProfesseur(), vide);
    SansDroit = B.Professeur(u"Sans droit", ProfilVide);
  }
  uint32_t ProfesseurAvec(const std::function<void(TypeAutorisationProfesseur&)>& AChamp) {
    TypeAutorisationProfesseur profil{};
    profil.Libelle = u"P" + IntToStr(static_cast<int32_t>(B->XiAutorisationProfesseur()->NbArticles()));
    AChamp(profil);
    const uint32_t numero = CreerLigne(*B->XiAutorisationProfesseur(), profil);
    return B.Professeur(profil.Libelle.c_str(), numero);
  }
  TBaseCouranteEssai B;
  uint32_t ProfilVide = 0;
  uint32_t SansDroit = 0;
};

using TChampAutorisation = std::function<void(TypeAutorisationProfesseur&)>;

TEST(VlmEleve, ChaqueTestDeProfilLitSonChamp) {
  const struct {
    const char* Nom;
    TChampAutorisation Champ;
    std::function<uint32_t(uint32_t)> Tester;
    uint32_t Attendu;
  } cas[] = {
      {"modification des appreciations des autres",
       [](auto& A) { A.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true; },
       [](uint32_t P) { return VlmEleve::AutoriseModifAppAutresProfsInternet(P); }, 1},
      {"appreciation generale, espace web", [](auto& A) { A.AutInternet.AutProfPrincipal.SaisieAppGenerale = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieAppGenerale(P, true, true); }, 1},
      {"appreciation generale, carnet de notes",
       [](auto& A) { A.AutTessarin.AutProfPrincipal.SaisieAppGenerale = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieAppGenerale(P, true, false); }, 1},
      {"appreciation generale, le web passe avant le carnet",
       [](auto& A) { A.AutTessarin.AutProfPrincipal.SaisieAppGenerale = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieAppGenerale(P, true, true); }, 0},
      {"appreciation generale, mode enseignant",
       [](auto& A) { A.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieAppGenerale(P, false, false); }, 1},
      {"jours de saisie des absences", [](auto& A) { A.AutInternet.AutAbsence.SaisieNbJoursAvant = 7; },
       [](uint32_t P) { return VlmEleve::NbJoursSaisieAbsenceInternet(P); }, 7},
      {"autre punition", [](auto& A) { A.AutInternet.AutAbsence.SaisieAutrePunition = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieAutrePunitionInternet(P); }, 1},
      {"orientation, le carnet passe avant le web",
       [](auto& A) { A.AutTessarin.AutProfPrincipal.SaisieOrientation = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieOrientation(P, true, true); }, 1},
      {"orientation, espace web", [](auto& A) { A.AutInternet.AutProfPrincipal.SaisieOrientation = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieOrientation(P, true, false); }, 1},
      {"orientation, le web ne compte pas pour le carnet",
       [](auto& A) { A.AutInternet.AutProfPrincipal.SaisieOrientation = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieOrientation(P, true, true); }, 0},
      {"orientation, mode enseignant", [](auto& A) { A.AutModeEnseignant.AutProfPrincipal.SaisieOrientation = true; },
       [](uint32_t P) { return VlmEleve::AutoriseSaisieOrientation(P, false, false); }, 1},
      {"tous les bulletins, espace web", [](auto& A) { A.AutInternet.AccesToutBulletin = true; },
       [](uint32_t P) { return VlmEleve::AutoriseAccesToutBulletin(P, true); }, 1},
      {"tous les bulletins, mode enseignant", [](auto& A) { A.AutModeEnseignant.AccesToutBulletin = true; },
       [](uint32_t P) { return VlmEleve::AutoriseAccesToutBulletin(P, false); }, 1},
      {"tous les bulletins, le web n'est pas le mode enseignant",
       [](auto& A) { A.AutInternet.AccesToutBulletin = true; },
       [](uint32_t P) { return VlmEleve::AutoriseAccesToutBulletin(P, false); }, 0},
  };
  for (const auto& k : cas) {
    TProfilsEleve p;
    const uint32_t professeur = p.ProfesseurAvec(k.Champ);
    p.B->XiProfesseur()->GestionCourant()->Acceder(p.SansDroit);
    p.B->XiAutorisationProfesseur()->GestionCourant()->Acceder(p.ProfilVide);
    EXPECT_EQ(k.Tester(professeur), k.Attendu) << k.Nom;
    EXPECT_EQ(k.Tester(p.SansDroit), 0u) << k.Nom;
    // Both cursors are put back.
    EXPECT_EQ(NumeroCourant(p.B->XiProfesseur()), p.SansDroit) << k.Nom;
    EXPECT_EQ(NumeroCourant(p.B->XiAutorisationProfesseur()), p.ProfilVide) << k.Nom;
    // Teacher 0 has no permission, except for the other punishments.
    EXPECT_EQ(k.Tester(0), std::string(k.Nom) == "autre punition" ? 1u : 0u) << k.Nom;
    // Without current base: nothing.
    Stockage::ChangerBaseCourante(17);
    EXPECT_EQ(k.Tester(professeur), 0u) << k.Nom;
    EXPECT_EQ(k.Tester(0), 0u) << k.Nom;
    Stockage::ChangerBaseCourante(0);
  }
}

TEST(VlmEleve, SaisieDesNotesDuProfesseurCourant) {
  TProfilsEleve p;
  const uint32_t carnet = p.ProfesseurAvec([](auto& A) { A.AutTessarin.SaisieNotes = true; });
  // No current teacher, or the built-in one: every kind.
  for (uint32_t courant : {0u, 1u}) {
    VlmEleve::SetNumeroProfesseurCourant(courant);
    for (uint8_t genre : {1, 2, 3}) EXPECT_TRUE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(genre)) << courant;
  }
  VlmEleve::SetNumeroProfesseurCourant(carnet);
  EXPECT_TRUE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(1));
  EXPECT_FALSE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(2));
  EXPECT_FALSE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(3));
  EXPECT_FALSE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(4));
  EXPECT_FALSE(VlmEleve::ProfesseurCourantAutoriseSaisieNotesEnseignant());
  const uint32_t enseignant = p.ProfesseurAvec([](auto& A) { A.AutModeEnseignant.SaisieNotes = true; });
  VlmEleve::SetNumeroProfesseurCourant(enseignant);
  EXPECT_TRUE(VlmEleve::ProfesseurCourantAutoriseSaisieNotesEnseignant());
  const uint32_t web = p.ProfesseurAvec([](auto& A) { A.AutInternet.SaisieNotes = true; });
  VlmEleve::SetNumeroProfesseurCourant(web);
  EXPECT_TRUE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(3));
  EXPECT_FALSE(VlmEleve::ProfesseurCourantAutoriseSaisieNotes(1));
}

TEST(VlmEleve, ProfesseurEtPersonnelCourants) {
  const struct {
    bool Chargee;
    uint32_t Professeur;  // 9: absent
    bool Existe, ParDefaut, SansParticulier, Particulier;
  } cas[] = {
      // Not loaded: teacher 1 stands for the built-in one.
      {false, 0, false, false, true, false},
      {false, 1, true, true, true, false},
      {false, 2, true, false, false, true},
      {false, 9, true, false, false, true},
      // Loaded: the built-in teacher is the table's (teacher 2 here).
      {true, 0, false, false, true, false},
      {true, 1, true, false, false, true},
      {true, 2, true, true, true, false},
      {true, 9, true, false, false, false},
  };
  for (const auto& k : cas) {
    TBaseCouranteEssai base(0, k.Chargee);
    base.Professeur(u"Un");
    base->XiProfesseur()->SetNumeroProfesseurVide(base.Professeur(u""));
    VlmEleve::SetNumeroProfesseurCourant(k.Professeur);
    const std::string nom = std::to_string(k.Chargee) + "/" + std::to_string(k.Professeur);
    EXPECT_EQ(VlmEleve::ExisteProfesseurCourant(), k.Existe) << nom;
    EXPECT_EQ(VlmEleve::ProfesseurCourantEstProfesseurParDefaut(), k.ParDefaut) << nom;
    EXPECT_EQ(VlmEleve::SansProfesseurNiPersonnelParticulier(), k.SansParticulier) << nom;
    EXPECT_EQ(VlmEleve::ExisteProfesseurCourantParticulier(), k.Particulier) << nom;
    EXPECT_EQ(VlmEleve::SansProfesseurNiPersonnelCourant(), k.Professeur == 0) << nom;
  }
  // The staff member holding the current staff ident, in a loaded base only.
  for (bool chargee : {false, true}) {
    TBaseCouranteEssai base(0, chargee);
    TypePersonnel personnel{};
    personnel.Nom = u"Martin";
    const uint32_t numero = CreerLigne(*base->XiPersonnel(), personnel);
    VlmEleve::SetIdentPersonnelCourant(personnel.Ident);
    EXPECT_EQ(VlmEleve::GetIdentPersonnelCourant(), personnel.Ident);
    EXPECT_EQ(VlmEleve::NumeroPersonnelCourant(), chargee ? numero : 0u);
    EXPECT_EQ(VlmEleve::ExistePersonnelCourant(), chargee);
    EXPECT_FALSE(VlmEleve::SansProfesseurNiPersonnelParticulier());
    VlmEleve::SetIdentPersonnelCourant(personnel.Ident + 1);
    EXPECT_EQ(VlmEleve::NumeroPersonnelCourant(), 0u);
  }
}

TEST(VlmEleve, IndicateursDuProfesseurPrincipal) {
  TBaseCouranteEssai base(0);
  const uint32_t niveau = base.Niveau(u"3e", true);
  const uint32_t principal = base.Professeur(u"Principal");
  const uint32_t autre = base.Professeur(u"Autre");
  base.Classe(u"3A", niveau, 0, principal);
  VlmEleve::ActualiserIndicateursProfesseurCourant(false, principal);
  EXPECT_TRUE(VlmEleve::ProfesseurCourantEstProfPrincipal());
  EXPECT_TRUE(VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipalEnTroisieme);
  TProfesseur::DefinirProfesseurCourant(autre);
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), autre);
  EXPECT_FALSE(VlmEleve::ProfesseurCourantEstProfPrincipal());
  EXPECT_FALSE(VlmGlobales::ProfesseurCourant().ProfesseurCourantEstProfPrincipalEnTroisieme);
  VlmEleve::SetProfesseurCourantEstProfPrincipal(true);
  VlmEleve::ActualiserIndicateursProfesseurCourant(true, principal);
  EXPECT_FALSE(VlmEleve::ProfesseurCourantEstProfPrincipal());
  TProfesseur::DefinirProfesseurCourant(0);
  VlmEleve::SetProfesseurCourantEstProfPrincipal(true);
  VlmEleve::ActualiserIndicateursProfesseurCourant(true, principal);
  EXPECT_FALSE(VlmEleve::ProfesseurCourantEstProfPrincipal());
}

// Pages built at once for different teachers: each thread starts without a
// current teacher, flags or teacher-without-service, sees only the teacher
// its guard made current while the others change theirs, is left without
// one by its guard, and leaves the main thread's alone.
TEST(VlmEleve, ChaqueFilASonProfesseurCourant) {
  namespace M = ServiceTrv_RelationPeriodeNotationService;
  VlmEleve::SetNumeroProfesseurCourant(5);
  VlmEleve::SetProfesseurCourantEstProfPrincipal(true);
  M::ProfesseurCourantSansService() = true;
  constexpr int kFils = 4;
  struct Vu {
    bool DepartSansProfesseur = false;
    uint32_t Professeur = 0;
    bool Principal = false;
    bool SansService = false;
    uint32_t Apres = 99;
  };
  std::barrier ensemble(kFils);
  std::vector<Vu> vus(kFils);
  std::vector<std::thread> fils;
  for (int i = 0; i < kFils; ++i) {
    fils.emplace_back([&, i] {
      Vu& vu = vus[i];
      vu.DepartSansProfesseur = VlmEleve::GetNumeroProfesseurCourant() == 0 &&
                                !VlmEleve::ProfesseurCourantEstProfPrincipal() &&
                                !M::EstProfesseurDuServiceOuCourant(0, 1);
      {
        const VlmEleve::TGardeProfesseurCourant professeur(10 + static_cast<uint32_t>(i), false);
        VlmEleve::SetProfesseurCourantEstProfPrincipal(i % 2 == 1);
        M::ProfesseurCourantSansService() = i % 2 == 0;
        // Every thread has made its teacher current before any reads it back.
        ensemble.arrive_and_wait();
        vu.Professeur = VlmEleve::GetNumeroProfesseurCourant();
        vu.Principal = VlmEleve::ProfesseurCourantEstProfPrincipal();
        vu.SansService = M::EstProfesseurDuServiceOuCourant(0, 1);
        ensemble.arrive_and_wait();
      }
      vu.Apres = VlmEleve::GetNumeroProfesseurCourant();
    });
  }
  for (std::thread& f : fils) f.join();
  for (int i = 0; i < kFils; ++i) {
    EXPECT_TRUE(vus[i].DepartSansProfesseur) << i;
    EXPECT_EQ(vus[i].Professeur, 10u + static_cast<uint32_t>(i)) << i;
    EXPECT_EQ(vus[i].Principal, i % 2 == 1) << i;
    EXPECT_EQ(vus[i].SansService, i % 2 == 0) << i;
    EXPECT_EQ(vus[i].Apres, 0u) << i;
  }
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 5u);
  EXPECT_TRUE(VlmEleve::ProfesseurCourantEstProfPrincipal());
  EXPECT_TRUE(M::EstProfesseurDuServiceOuCourant(0, 1));
  VlmEleve::SetNumeroProfesseurCourant(0);
  VlmEleve::SetProfesseurCourantEstProfPrincipal(false);
  M::ProfesseurCourantSansService() = false;
}

// A class with a subject service (two sub-subject services under it) and a
// pupil in the class for the year; a teacher of the service, and the class's
// principal teacher.
struct TAppreciationsEleve {
  TAppreciationsEleve() : B(0) {
    B.Professeur(u"Interne");
    TypeAutorisationProfesseur profil{};
    profil.Libelle = u"Principal";
    profil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true;
    const uint32_t profilPrincipal = CreerLigne(*B->XiAutorisationProfesseur(), profil);
    Enseignant = B.Professeur(u"Enseignant");
    Principal = B.Professeur(u"Principal", profilPrincipal);
    Classe = B.Classe(u"4A", 0, Principal);
    Eleve = B.Eleve(u"Eleve");
    B.Appartenance(TypeGenreRessource::Classe, Classe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    TypeSousMatiere sousMatiere{};
    sousMatiere.Libelle = u"Oral";
    const uint32_t oral = CreerLigne(*B->XiSousMatiere(), sousMatiere);
    Service = B.Service(GS_Matiere, 1, Classe, 0, Enseignant, 0);
    SousServiceAvec = B.Service(GS_SousMatiere, oral, Classe, 0, Enseignant, Service);
    B->XiClasse()->GestionCourant()->Acceder(Classe);
    B->XiEleve()->GestionCourant()->Acceder(Eleve);
  }
  void ParSousService(bool AValeur) {
    TypeService service;
    B->XiService()->LireArticle(Service, service);
    service.AppreciationParSousService = AValeur;
    B->XiService()->ModifierArticle(Service, service);
  }
  TBaseCouranteEssai B;
  uint32_t Enseignant, Principal, Classe, Eleve, Service, SousServiceAvec;
};

TEST(VlmEleve, SaisieDesAppreciations) {
  TAppreciationsEleve a;
  TUtilisateurConnecteEssai u;
  u.Utilisateur(10, u"direction", u.GroupeToutesLesDroits(GA_Admin));
  u.Utilisateur(11, u"vie scolaire", u.GroupeToutesLesDroits(GA_Consult));
  TXiService* services = a.B->XiService();
  // Without teacher: right 19 of the connected user, and for a sub-subject
  // service the parent's appreciation per sub-subject.
  for (bool parSousService : {false, true}) {
    a.ParSousService(parSousService);
    u.Connecter(10);
    services->GestionCourant()->Acceder(a.Service);
    EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationServiceCourant());
    EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationEleveCourant());
    services->GestionCourant()->Acceder(a.SousServiceAvec);
    EXPECT_EQ(VlmEleve::PeutSaisirAppreciationServiceCourant(), parSousService);
    EXPECT_EQ(NumeroCourant(services), a.SousServiceAvec);
    u.Connecter(11);
    EXPECT_FALSE(VlmEleve::PeutSaisirAppreciationServiceCourant());
    services->GestionCourant()->Acceder(a.Service);
    EXPECT_FALSE(VlmEleve::PeutSaisirAppreciationServiceCourant());
  }
  // With a teacher: its own service, or the class it is principal of with
  // the permission to change the others' appreciations.
  services->GestionCourant()->Acceder(a.Service);
  VlmEleve::SetNumeroProfesseurCourant(a.Enseignant);
  EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationServiceCourant());
  EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationEleveCourant());
  VlmEleve::SetNumeroProfesseurCourant(a.Principal);
  EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationServiceCourant());
  EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationEleveCourant());
  EXPECT_TRUE(VlmEleve::PeutModifierAppreciationsAutresProfs());
  EXPECT_TRUE(VlmEleve::PeutSaisirAppreciationServiceDeClasse(a.Classe));
  EXPECT_FALSE(VlmEleve::PeutSaisirAppreciationServiceDeClasse(0));
  EXPECT_EQ(NumeroCourant(a.B->XiClasse()), a.Classe);
  const uint32_t autre = a.B.Professeur(u"Autre");
  VlmEleve::SetNumeroProfesseurCourant(autre);
  EXPECT_FALSE(VlmEleve::PeutSaisirAppreciationServiceCourant());
  EXPECT_FALSE(VlmEleve::PeutSaisirAppreciationEleveCourant());
  EXPECT_FALSE(VlmEleve::PeutModifierAppreciationsAutresProfs());
}

TEST(VlmEleve, SaisieDeLOrientation) {
  TAppreciationsEleve a;
  TypeAutorisationProfesseur profil{};
  profil.Libelle = u"Orientation";
  profil.AutModeEnseignant.AutProfPrincipal.SaisieOrientation = true;
  profil.AutInternet.AutProfPrincipal.SaisieOrientation = true;
  TypeProfesseur principal;
  a.B->XiProfesseur()->LireArticle(a.Principal, principal);
  principal.NumeroAutorisation = CreerLigne(*a.B->XiAutorisationProfesseur(), profil);
  a.B->XiProfesseur()->ModifierArticle(a.Principal, principal);
  const uint32_t identEleve = a.B->XiEleve()->GetIdentDeNumero(a.Eleve);
  a.B->XiEleve()->GestionCourant()->Acceder(0);
  EXPECT_TRUE(VlmEleve::AutoriseSaisieOrientationDeLEleve(a.Principal, identEleve, true, false));
  EXPECT_FALSE(VlmEleve::AutoriseSaisieOrientationDeLEleve(a.Principal, identEleve + 100, true, false));
  EXPECT_FALSE(VlmEleve::AutoriseSaisieOrientationDeLEleve(a.Enseignant, identEleve, true, false));
  EXPECT_EQ(NumeroCourant(a.B->XiEleve()), 0u);
  VlmEleve::SetNumeroProfesseurCourant(a.Principal);
  EXPECT_TRUE(VlmEleve::PeutSaisirOrientation());
  VlmEleve::SetNumeroProfesseurCourant(a.Enseignant);
  EXPECT_FALSE(VlmEleve::PeutSaisirOrientation());
  // Without teacher: right 28 of the connected user.
  VlmEleve::SetNumeroProfesseurCourant(0);
  EXPECT_FALSE(VlmEleve::PeutSaisirOrientation());
  TUtilisateurConnecteEssai u;
  u.Utilisateur(10, u"direction", u.Groupe(GA_Admin, {28}));
  u.Connecter(10);
  EXPECT_TRUE(VlmEleve::PeutSaisirOrientation());
}

}  // namespace VlmEleveTest
