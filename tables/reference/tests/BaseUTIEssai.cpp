#include "tables/reference/tests/BaseUTIEssai.h"

MK_DEFINIR_CLASSE(TBaseXiUTIEssai, TBaseXi, nullptr)

void TBaseXiUTIEssai::CreerTables() {
  LiveEdu = new TXiLiveEdu();
  AjouterTable(LiveEdu);
  Utilisateurs = new TXiUtilisateur(LiveEdu);
  AjouterTable(Utilisateurs);
  Groupes = new TXiGroupeUtilisateurs(LiveEdu);
  AjouterTable(Groupes);
  Profils = new TXiProfilServeur();
  AjouterTable(Profils);
  Affectations = new TXiAffectationUtilisateur(Groupes, Utilisateurs, Profils);
  AjouterTable(Affectations);
}

TBaseUTIEssai::TBaseUTIEssai() : Base(TBaseXi::Creer<TBaseXiUTIEssai>(0)) {
  LiveEdu = Base->LiveEdu;
  Utilisateurs = Base->Utilisateurs;
  Groupes = Base->Groupes;
  Profils = Base->Profils;
  Affectations = Base->Affectations;
}

uint32_t TBaseUTIEssai::CreerLiveEdu(const char16_t* AEmail, TypeEtatLiveEdu AEtat) {
  TypeLiveEdu compte;
  LiveEdu->InitialiserArticle(compte);
  compte.Email = AEmail;
  compte.Etat = AEtat;
  return LiveEdu->Creer(compte);
}

uint32_t TBaseUTIEssai::CreerUtilisateur(const char16_t* ANom, const char16_t* ALogin, TypeGenreUtilisateur AGenre,
                                         uint32_t ALiveEdu) {
  TypeUtilisateur utilisateur;
  Utilisateurs->InitialiserArticle(utilisateur);
  utilisateur.NomUtilisateur = ANom;
  utilisateur.LoginUtilisateur.SetLogin(ALogin);
  utilisateur.GenreUtilisateur = AGenre;
  utilisateur.NumeroLiveEdu = ALiveEdu;
  return Utilisateurs->Creer(utilisateur);
}

uint32_t TBaseUTIEssai::CreerGroupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations, uint32_t ALiveEdu) {
  TypeGroupeUtilisateurs groupe;
  Groupes->InitialiserArticle(groupe);
  groupe.Nom = ANom;
  groupe.Autorisations = AAutorisations;
  groupe.NumeroLiveEdu = ALiveEdu;
  return Groupes->Creer(groupe);
}

uint32_t TBaseUTIEssai::CreerProfil(const char16_t* ANom, const char16_t* APort) {
  TypeProfilServeur profil;
  Profils->InitialiserArticle(profil);
  profil.Nom = ANom;
  profil.PortTcpEcoute = APort;
  return Profils->Creer(profil);
}

uint32_t TBaseUTIEssai::CreerAffectation(uint32_t AUtilisateur, uint32_t AProfil, uint32_t AGroupe) {
  TypeAffectationUtilisateur affectation;
  Affectations->InitialiserArticle(affectation);
  affectation.NumeroUtilisateur = AUtilisateur;
  affectation.NumeroProfilServeur = AProfil;
  affectation.NumeroGroupeUtilisateurs = AGroupe;
  return Affectations->Creer(affectation);
}

std::string TexteListeUTI(const TypeListeCardinal& AListe) {
  std::string texte = "[";
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(AListe.Element(i));
  }
  return texte + "]";
}
