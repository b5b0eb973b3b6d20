// The business checks of the copies of the users base's groups and users,
// over the generated school base and a users base built here and opened as
// the program's live one: each fault reported under 13 with its text and
// repaired, and 12 finding nothing afterwards; without a users base only
// the copy without name and without source goes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "platform/Texte.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"
#include "verification/VerificationsTrv_CopiesUtilisateurs.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace VerificationsTrv_CopiesUtilisateursTest {

namespace {

using BaseScolaireVerifieeEssai::AvecNumero;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using BaseScolaireVerifieeEssai::VerifierTable;

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;
// A number no row of the users base has.
constexpr uint32_t cSourceAbsente = 999;

const std::string cMetiersGroupes = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurCopieGroupeUtilisateur)";
const std::string cMetiersUtilisateurs = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurCopieUtilisateur)";

// The generated school base, and a users base with two server profiles
// (the first the current one), three groups and two users: "Durand" in
// "Professeurs" and "Martin" in "Direction" for the current profile,
// "Durand" in "Direction" for the other one. The school base holds copies
// of the first two groups.
class CopiesUtilisateurs : public ::testing::Test {
 public:
  void SetUp() override {
    U.reset(TBaseXi::Creer<TBaseXiUtilisateurs>(0));
    TypeProfilServeur profil;
    U->ProfilsServeur()->InitialiserArticle(profil);
    profil.Nom = u"Profil courant";
    profil.PortTcpEcoute = u"49500";
    Profil = U->ProfilsServeur()->Creer(profil);
    U->ProfilsServeur()->SetNumeroProfilCourant(Profil);
    profil.Nom = u"Autre profil";
    profil.PortTcpEcoute = u"49501";
    AutreProfil = U->ProfilsServeur()->Creer(profil);
    Professeurs = Groupe(u"Professeurs");
    Direction = Groupe(u"Direction");
    Invites = Groupe(u"Invités");
    Durand = Utilisateur(u"Durand", Professeurs);
    Martin = Utilisateur(u"Martin", Direction);
    Affecter(Durand, Direction, AutreProfil);
    OuvrirBaseUtilisateurs();
  }
  void TearDown() override { FermerBaseUtilisateurs(); }

  void OuvrirBaseUtilisateurs() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        IPtr<IInterface>((new TGestionBaseUtilisateursEssai(U.get()))->CommeInterface()));
  }
  void FermerBaseUtilisateurs() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }

  uint32_t Groupe(const Chaine& ANom) {
    TypeGroupeUtilisateurs groupe;
    U->GroupesUtilisateurs()->InitialiserArticle(groupe);
    groupe.Nom = ANom;
    return U->GroupesUtilisateurs()->Creer(groupe);
  }
  uint32_t Utilisateur(const Chaine& ANom, uint32_t AGroupe) {
    TypeUtilisateur utilisateur;
    U->Utilisateurs()->InitialiserArticle(utilisateur);
    utilisateur.GenreUtilisateur = GU_Standard;
    utilisateur.NomUtilisateur = ANom;
    utilisateur.LoginUtilisateur.SetLogin(ANom);
    const uint32_t numero = U->Utilisateurs()->Creer(utilisateur);
    Affecter(numero, AGroupe, Profil);
    return numero;
  }
  void Affecter(uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
    TypeAffectationUtilisateur affectation;
    const uint32_t existante = U->AffectationsUtilisateurs()->GetAffectation(AUtilisateur, AProfil, affectation);
    if (existante != 0) {
      affectation.NumeroGroupeUtilisateurs = AGroupe;
      U->AffectationsUtilisateurs()->Modifier(existante, affectation);
      return;
    }
    U->AffectationsUtilisateurs()->InitialiserArticle(affectation);
    affectation.NumeroProfilServeur = AProfil;
    affectation.NumeroGroupeUtilisateurs = AGroupe;
    affectation.NumeroUtilisateur = AUtilisateur;
    ASSERT_NE(U->AffectationsUtilisateurs()->Creer(affectation), 0u);
  }

  TXiCopieGroupeUtilisateur& TableCopiesGroupes() const { return *B.Base().XiCopieGroupeUtilisateur(); }
  TXiCopieUtilisateur& TableCopiesUtilisateurs() const { return *B.Base().XiCopieUtilisateur(); }
  uint32_t CopieGroupe(const Chaine& ANom, uint32_t AOriginal) {
    TypeCopieGroupeUtilisateur copie{};
    copie.Nom = ANom;
    copie.NumeroOriginal = AOriginal;
    return TableCopiesGroupes().Creer(copie);
  }
  uint32_t CopieUtilisateur(const Chaine& ANom, uint32_t AOriginal, uint32_t ACopieGroupe) {
    TypeCopieUtilisateur copie{};
    copie.Nom = ANom;
    copie.NumeroOriginal = AOriginal;
    copie.NumeroCopieGroupe = ACopieGroupe;
    return TableCopiesUtilisateurs().Creer(copie);
  }
  // Every copy goes, users first (they name the group copies).
  void ViderCopies() {
    TDynArray<uint32_t> numeros;
    TableCopiesUtilisateurs().GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) TableCopiesUtilisateurs().Supprimer(numeros[i]);
    TableCopiesGroupes().GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) TableCopiesGroupes().Supprimer(numeros[i]);
  }

  TBaseScolaireVerifiee B;
  std::unique_ptr<TBaseXiUtilisateurs> U;
  uint32_t Profil = 0, AutreProfil = 0;
  uint32_t Professeurs = 0, Direction = 0, Invites = 0;
  uint32_t Durand = 0, Martin = 0;
};

// What a case names, resolved in the fixture.
enum class Source : uint8_t { Aucune, Durand, Martin, Absente, Professeurs, Direction };
enum class CopieDeGroupe : uint8_t { Aucune, Professeurs, Direction };

}  // namespace

// Each check of a user copy, one fault a case: the report and the repair of
// 13 ("{n}": the copy's number), then 12 finds nothing. The user copy's
// state afterwards: "<name>|<source>|<group copy>", or "supprimée".
TEST_F(CopiesUtilisateurs, CopiesDesUtilisateurs) {
  struct TCas {
    const char* Nom;
    const char16_t* NomCopie;
    Source Original;
    CopieDeGroupe Groupe;
    // Before the verification (the fixture's assignments are put back
    // after the case).
    std::function<void(CopiesUtilisateurs&)> Avant;
    bool BaseOuverte;
    std::string Rapport;  // under 13, without the heading line
    std::string Etat;
  };
  const std::string nomPasAJour = "La copie utilisateur n°{n} a un champ nom pas à jour.";
  const TCas cas[] = {
      {"à jour", u"Durand", Source::Durand, CopieDeGroupe::Professeurs, nullptr, true, "", "Durand|Durand|Professeurs"},
      {"nom vide, source vivante: le nom de la source", u"", Source::Durand, CopieDeGroupe::Professeurs, nullptr, true,
       nomPasAJour, "Durand|Durand|Professeurs"},
      {"nom vide, sans source: supprimée", u"", Source::Aucune, CopieDeGroupe::Professeurs, nullptr, true,
       "La copie utilisateur n°{n} a un champ nom non renseigné.", "supprimée"},
      {"nom différent de la source, à la casse près", u"durand", Source::Durand, CopieDeGroupe::Professeurs, nullptr,
       true, nomPasAJour, "Durand|Durand|Professeurs"},
      {"nom à blancs de trop", u"Durand ", Source::Durand, CopieDeGroupe::Professeurs, nullptr, true, nomPasAJour,
       "Durand|Durand|Professeurs"},
      {"source supprimée: plus de source, le nom reste", u"Durand", Source::Absente, CopieDeGroupe::Professeurs,
       nullptr, true,
       "NumeroOriginal incorrect (Table TXiCopieUtilisateur ArticleNumero {n})\r\nModification article effectuée",
       "Durand|0|Professeurs"},
      {"source supprimée et nom vide: plus de source, puis supprimée", u"", Source::Absente, CopieDeGroupe::Professeurs,
       nullptr, true,
       "NumeroOriginal incorrect (Table TXiCopieUtilisateur ArticleNumero {n})\r\nModification article effectuée\r\n"
       "La copie utilisateur n°{n} a un champ nom non renseigné.",
       "supprimée"},
      {"source passée dans un autre groupe: la copie de ce groupe", u"Martin", Source::Martin,
       CopieDeGroupe::Professeurs, nullptr, true,
       "La copie utilisateur n°{n} a un champ NumeroCopieGroupe pas à jour.\r\nModification article effectuée",
       "Martin|Martin|Direction"},
      {"source passée dans un groupe sans copie: aucune copie de groupe", u"Durand", Source::Durand,
       CopieDeGroupe::Professeurs, [](CopiesUtilisateurs& F) { F.Affecter(F.Durand, F.Invites, F.Profil); }, true,
       "La copie utilisateur n°{n} a un champ NumeroCopieGroupe pas à jour.\r\nModification article effectuée",
       "Durand|Durand|0"},
      {"le groupe d'un autre profil ne compte pas", u"Durand", Source::Durand, CopieDeGroupe::Direction, nullptr, true,
       "La copie utilisateur n°{n} a un champ NumeroCopieGroupe pas à jour.\r\nModification article effectuée",
       "Durand|Durand|Professeurs"},
      {"sans copie de groupe: rien à suivre", u"Durand", Source::Durand, CopieDeGroupe::Aucune, nullptr, true, "",
       "Durand|Durand|0"},
      {"sans base des utilisateurs: source et groupe non vérifiés", u"durand", Source::Absente,
       CopieDeGroupe::Direction, nullptr, false, "", "durand|999|Direction"},
      {"sans base des utilisateurs: nom vide avec source gardé", u"", Source::Durand, CopieDeGroupe::Professeurs,
       nullptr, false, "La copie utilisateur n°{n} a un champ nom non renseigné.", "|Durand|Professeurs"},
      {"sans base des utilisateurs: nom vide sans source supprimée", u"", Source::Aucune, CopieDeGroupe::Professeurs,
       nullptr, false, "La copie utilisateur n°{n} a un champ nom non renseigné.", "supprimée"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t professeurs = CopieGroupe(u"Professeurs", Professeurs);
    const uint32_t direction = CopieGroupe(u"Direction", Direction);
    const auto original = [&](Source ASource) -> uint32_t {
      switch (ASource) {
        case Source::Durand: return Durand;
        case Source::Martin: return Martin;
        case Source::Absente: return cSourceAbsente;
        default: return 0;
      }
    };
    const uint32_t groupe = c.Groupe == CopieDeGroupe::Professeurs ? professeurs
                            : c.Groupe == CopieDeGroupe::Direction ? direction
                                                                   : 0;
    const uint32_t copie = CopieUtilisateur(c.NomCopie, original(c.Original), groupe);
    if (c.Avant) c.Avant(*this);
    if (!c.BaseOuverte) FermerBaseUtilisateurs();

    const std::string rapport = VerifierTable(B.Base(), u"TXiCopieUtilisateur", cCorrection);
    EXPECT_EQ(rapport, c.Rapport.empty() ? "" : cMetiersUtilisateurs + "\r\n" + AvecNumero(c.Rapport, copie));
    // Only the copy kept without name, its source out of reach, is still
    // reported.
    const bool resteEnFaute = !c.BaseOuverte && c.Etat != "supprimée" && !c.Rapport.empty();
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiCopieUtilisateur", cDetection), resteEnFaute ? rapport : "");
    std::string etat = "supprimée";
    TypeCopieUtilisateur apres{};
    if (TableCopiesUtilisateurs().TryLireArticle(copie, apres)) {
      const auto nomSource = [&](uint32_t ASource) -> std::string {
        if (ASource == Durand) return "Durand";
        if (ASource == Martin) return "Martin";
        return std::to_string(ASource);
      };
      etat = VersUtf8(apres.Nom) + "|" + nomSource(apres.NumeroOriginal) + "|" +
             (apres.NumeroCopieGroupe == professeurs ? "Professeurs"
              : apres.NumeroCopieGroupe == direction ? "Direction"
                                                     : std::to_string(apres.NumeroCopieGroupe));
    }
    EXPECT_EQ(etat, c.Etat);

    if (!c.BaseOuverte) OuvrirBaseUtilisateurs();
    if (c.Avant) Affecter(Durand, Professeurs, Profil);
    ViderCopies();
  }
}

// The group copies: a source gone is forgotten, the name follows the
// source's, a copy without name and without source goes.
TEST_F(CopiesUtilisateurs, CopiesDesGroupes) {
  struct TCas {
    const char* Nom;
    const char16_t* NomCopie;
    Source Original;
    std::string Rapport;
    std::string Etat;  // "<name>|<source>", or "supprimée"
  };
  const TCas cas[] = {
      {"à jour", u"Direction", Source::Direction, "", "Direction|Direction"},
      {"nom différent de la source", u"Professeur", Source::Professeurs,
       "La copie groupe utilisateur n°{n} a un champ nom pas à jour.", "Professeurs|Professeurs"},
      {"nom vide, source vivante", u"", Source::Direction,
       "La copie groupe utilisateur n°{n} a un champ nom pas à jour.", "Direction|Direction"},
      {"source supprimée: plus de source, le nom reste", u"Anciens", Source::Absente,
       "NumeroOriginal incorrect (Table TXiCopieGroupeUtilisateur ArticleNumero {n})\r\n"
       "Modification article effectuée",
       "Anciens|0"},
      {"nom vide, sans source: supprimée", u"", Source::Aucune,
       "La copie groupe utilisateur n°{n} a un champ nom non renseigné.", "supprimée"},
      {"sans source, avec un nom: gardée", u"Autres", Source::Aucune, "", "Autres|0"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t original = c.Original == Source::Professeurs ? Professeurs
                              : c.Original == Source::Direction ? Direction
                              : c.Original == Source::Absente   ? cSourceAbsente
                                                                : 0;
    const uint32_t copie = CopieGroupe(c.NomCopie, original);
    const std::string rapport = VerifierTable(B.Base(), u"TXiCopieGroupeUtilisateur", cCorrection);
    EXPECT_EQ(rapport, c.Rapport.empty() ? "" : cMetiersGroupes + "\r\n" + AvecNumero(c.Rapport, copie));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiCopieGroupeUtilisateur", cDetection), "");
    std::string etat = "supprimée";
    TypeCopieGroupeUtilisateur apres{};
    if (TableCopiesGroupes().TryLireArticle(copie, apres))
      etat = VersUtf8(apres.Nom) + "|" +
             (apres.NumeroOriginal == Professeurs ? "Professeurs"
              : apres.NumeroOriginal == Direction ? "Direction"
                                                  : std::to_string(apres.NumeroOriginal));
    EXPECT_EQ(etat, c.Etat);
    ViderCopies();
  }
}

}  // namespace VerificationsTrv_CopiesUtilisateursTest
