#include "tables/reference/tests/BaseUtilisateursEssai.h"

#include "datacore/CommandeArticle.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/I_Resultat.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

std::string HexUTI(const std::vector<uint8_t>& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t octet : AOctets) {
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 15];
  }
  return texte;
}

std::vector<uint8_t> OctetsUTI(const std::string& AHex) {
  std::vector<uint8_t> octets;
  std::string chiffres;
  for (char c : AHex)
    if (c != ' ') chiffres += c;
  for (size_t i = 0; i + 1 < chiffres.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoi(chiffres.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string HexChaineUTI(const std::string& AUtf8) {
  const auto n = static_cast<uint32_t>(AUtf8.size());
  std::vector<uint8_t> octets{static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                              static_cast<uint8_t>(n >> 24)};
  octets.insert(octets.end(), AUtf8.begin(), AUtf8.end());
  return HexUTI(octets);
}

std::string ArbreUTI(const IPtr<IResultat>& AErreur) {
  if (!AErreur) return "";
  Chaine texte;
  I_Resultat::MessageComplet(AErreur, false, u"|", texte);
  return VersUtf8(texte);
}

TContexteUTI::TContexteUTI(const TypeVersion& AVersionDonnees) : Instanciateur(new TCreateurBaseUtilisateurs()) {
  DeclarerCommandesModification();
  Instanciateur->CreerBase(0, nullptr, BaseXi, Base);
  Base->SetVersionDonnees(AVersionDonnees.Numeros.Length() > 0 ? AVersionDonnees : Base->GetVersionProgramme(), true);
}

TContexteUTI::~TContexteUTI() {
  delete Base;
  delete BaseXi;
}

uint32_t TContexteUTI::CreerLiveEdu(const char16_t* AEmail) {
  TypeLiveEdu compte;
  BaseXi->LiveEdu()->InitialiserArticle(compte);
  compte.Email = AEmail;
  compte.Etat = ELE_Normal;
  return BaseXi->LiveEdu()->Creer(compte);
}

uint32_t TContexteUTI::CreerUtilisateur(const char16_t* ANom, const char16_t* ALogin, uint32_t ALiveEdu) {
  TypeUtilisateur utilisateur;
  BaseXi->Utilisateurs()->InitialiserArticle(utilisateur);
  utilisateur.NomUtilisateur = ANom;
  utilisateur.LoginUtilisateur.SetLogin(ALogin);
  utilisateur.NumeroLiveEdu = ALiveEdu;
  return BaseXi->Utilisateurs()->Creer(utilisateur);
}

uint32_t TContexteUTI::CreerGroupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations, uint32_t ALiveEdu) {
  TypeGroupeUtilisateurs groupe;
  BaseXi->GroupesUtilisateurs()->InitialiserArticle(groupe);
  groupe.Nom = ANom;
  groupe.Autorisations = AAutorisations;
  groupe.NumeroLiveEdu = ALiveEdu;
  return BaseXi->GroupesUtilisateurs()->Creer(groupe);
}

uint32_t TContexteUTI::CreerProfil(const char16_t* ANom, const char16_t* APort) {
  TypeProfilServeur profil;
  BaseXi->ProfilsServeur()->InitialiserArticle(profil);
  profil.Nom = ANom;
  profil.PortTcpEcoute = APort;
  return BaseXi->ProfilsServeur()->Creer(profil);
}

uint32_t TContexteUTI::CreerAffectation(uint32_t AUtilisateur, uint32_t AProfil, uint32_t AGroupe) {
  TypeAffectationUtilisateur affectation;
  BaseXi->AffectationsUtilisateurs()->InitialiserArticle(affectation);
  affectation.NumeroUtilisateur = AUtilisateur;
  affectation.NumeroProfilServeur = AProfil;
  affectation.NumeroGroupeUtilisateurs = AGroupe;
  return BaseXi->AffectationsUtilisateurs()->Creer(affectation);
}

std::vector<uint8_t> TContexteUTI::EcrireFlux(bool AEtatProfils) {
  TBytesStream flux;
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  Base->Ecrire(&formatter, nullptr, erreur, nullptr);
  if (erreur) throw EWriteError(u"écriture de la base des utilisateurs : " + DepuisUtf8(ArbreUTI(erreur)));
  if (AEtatProfils) Base->EcrireEtatProfils(&formatter);
  return flux.Bytes();
}

void TContexteUTI::LireFlux(const std::vector<uint8_t>& AOctets, IPtr<IResultat>& AErreur, bool AEtatProfils) {
  TBytesStream flux(AOctets);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  Base->LireDepuisFluxAgglomere(&formatter, nullptr, AErreur);
  if (AEtatProfils) Base->LireEtatProfils(&formatter);
}

std::string TContexteUTI::Utilisateurs() const {
  TDynArray<uint32_t> numeros;
  BaseXi->Utilisateurs()->GetNumerosArticles(numeros);
  std::string texte;
  for (uint32_t numero : numeros) {
    TypeUtilisateur utilisateur;
    BaseXi->Utilisateurs()->LireArticle(numero, utilisateur);
    if (!texte.empty()) texte += ' ';
    texte += std::to_string(utilisateur.Ident) + ":" + VersUtf8(utilisateur.NomUtilisateur);
  }
  return texte;
}
