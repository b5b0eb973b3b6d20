#include "link/ChiffreurClientServeur.h"

#include <cstring>
#include <limits>
#include <utility>

#include "foundation/ChiffreurAES128.h"
#include "foundation/CryptographieMS.h"
#include "foundation/Hachage.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/TrameReseau.h"
#include "platform/Crypto.h"

MK_DEFINIR_CLASSE(TChiffreurClientServeur, TObject, nullptr)

namespace {

// Appends a credential's clear text and wipes the copy it came in.
void AjouterTexteSecret(Chaine& ATexteCle, Chaine&& ATexte) {
  ATexteCle += ATexte;
  EffacerSecret(ATexte);
}

}  // namespace

TChiffreurClientServeur::TChiffreurClientServeur(ChaineVue ATexteCle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ATexteCle, TChiffreurAES128::ModeCBC)) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeLoginCrypte& ALoginEtendu) {
  Chaine texte;
  // Reserved up front so that appending never leaves a copy behind.
  texte.reserve(2 * 68 + 3);
  texte += cDelimiteurCleExterieur;
  AjouterTexteSecret(texte, ALogin.GetLogin());
  texte += cDelimiteurCleInterieur;
  AjouterTexteSecret(texte, ALoginEtendu.GetLogin());
  texte += cDelimiteurCleExterieur;
  CreerChiffreur(texte);
}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                                 const TypeLoginCrypte& ALoginEtendu,
                                                 const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  Chaine texte;
  texte.reserve(2 * 68 + 2 * 28 + 5);
  texte += cDelimiteurCleExterieur;
  AjouterTexteSecret(texte, ALogin.GetLogin());
  texte += cDelimiteurCleInterieur;
  AjouterTexteSecret(texte, AMotDePasse.GetMotDePasse());
  texte += cDelimiteurCleExterieur;
  AjouterTexteSecret(texte, ALoginEtendu.GetLogin());
  texte += cDelimiteurCleInterieur;
  AjouterTexteSecret(texte, AMotDePasseEtendu.GetMotDePasse());
  texte += cDelimiteurCleExterieur;
  CreerChiffreur(texte);
}

TChiffreurClientServeur::~TChiffreurClientServeur() = default;

void TChiffreurClientServeur::CreerChiffreur(Chaine& ATexteCle) {
  try {
    FChiffreur = std::make_unique<TChiffreurAES128>(ChaineVue(ATexteCle), TChiffreurAES128::ModeCBC);
  } catch (...) {
    // Not swallowed: the key text is wiped before the error goes on.
    EffacerSecret(ATexteCle);
    throw;
  }
  EffacerSecret(ATexteCle);
}

int32_t TChiffreurClientServeur::TailleApresChiffrement(int32_t ATailleClair) {
  if (ATailleClair < 0) LeverEchecChiffrementTaille();
  const int64_t taille = 16 * (static_cast<int64_t>(ATailleClair) / 16 + 1) + TailleEnteteBloc;
  if (taille > std::numeric_limits<int32_t>::max()) LeverEchecChiffrementTaille();
  return static_cast<int32_t>(taille);
}

int32_t TChiffreurClientServeur::TailleApresDechiffrement(const void* ABloc, int32_t ATailleBloc) {
  if (ATailleBloc < TailleEnteteBloc) LeverEchecChiffrementTaille();
  const auto* bloc = static_cast<const uint8_t*>(ABloc);
  const int32_t tailleTotale = OctetsReseau::LireEntier(bloc + 32);
  const int32_t tailleClair = OctetsReseau::LireEntier(bloc + 36);
  if (tailleTotale != ATailleBloc || tailleClair < 0) LeverEchecChiffrementTaille();
  if (16 * (static_cast<int64_t>(tailleClair) / 16 + 1) + TailleEnteteBloc != ATailleBloc)
    LeverEchecChiffrementTaille();
  return tailleClair;
}

void TChiffreurClientServeur::Chiffrer(const void* AClair, int32_t ATailleClair, void* ABloc, int32_t ATailleBloc) {
  if (ATailleBloc != TailleApresChiffrement(ATailleClair)) LeverEchecChiffrementTaille();
  auto* bloc = static_cast<uint8_t*>(ABloc);
  const TypeVecteurInitialisation vecteur = TChiffreurAES128::GenererVecteurInitialisation();
  const TypeHachageMD5 empreinte = Hachage::MD5Buffer(AClair, static_cast<size_t>(ATailleClair));
  std::memcpy(bloc, vecteur.data(), vecteur.size());
  std::memcpy(bloc + 16, empreinte.data(), empreinte.size());
  OctetsReseau::EcrireEntier(bloc + 32, ATailleBloc);
  OctetsReseau::EcrireEntier(bloc + 36, ATailleClair);
  FChiffreur->SetVecteurInitialisation(vecteur);
  FChiffreur->Chiffrer(AClair, ATailleClair, ATailleBloc - TailleEnteteBloc, bloc + TailleEnteteBloc);
}

TypeOctets TChiffreurClientServeur::Chiffrer(const void* AClair, int32_t ATailleClair) {
  TypeOctets bloc(static_cast<size_t>(TailleApresChiffrement(ATailleClair)));
  Chiffrer(AClair, ATailleClair, bloc.data(), static_cast<int32_t>(bloc.size()));
  return bloc;
}

bool TChiffreurClientServeur::TryDechiffrer(const void* ABloc, int32_t ATailleBloc, void* AClair,
                                            int32_t ATailleClair) {
  if (ATailleClair != TailleApresDechiffrement(ABloc, ATailleBloc)) LeverEchecChiffrementTaille();
  const auto* bloc = static_cast<const uint8_t*>(ABloc);
  TypeVecteurInitialisation vecteur;
  std::memcpy(vecteur.data(), bloc, vecteur.size());
  const int32_t tailleChiffre = ATailleBloc - TailleEnteteBloc;
  TypeOctets brouillon(static_cast<size_t>(tailleChiffre));
  FChiffreur->SetVecteurInitialisation(vecteur);
  int32_t tailleDechiffree = 0;
  if (!FChiffreur->TryDechiffrer(bloc + TailleEnteteBloc, brouillon.data(), tailleDechiffree, tailleChiffre))
    return false;
  if (tailleDechiffree != ATailleClair) return false;
  TypeHachageMD5 attendue;
  std::memcpy(attendue.data(), bloc + 16, attendue.size());
  if (!Hachage::MD5Egaux(Hachage::MD5Buffer(brouillon.data(), static_cast<size_t>(ATailleClair)), attendue))
    return false;
  if (ATailleClair > 0) std::memcpy(AClair, brouillon.data(), static_cast<size_t>(ATailleClair));
  return true;
}

void TChiffreurClientServeur::Dechiffrer(const void* ABloc, int32_t ATailleBloc, void* AClair, int32_t ATailleClair) {
  if (!TryDechiffrer(ABloc, ATailleBloc, AClair, ATailleClair)) LeverEchecChiffrementTaille();
}

bool TChiffreurClientServeur::TryDechiffrer(const void* ABloc, int32_t ATailleBloc, TypeOctets& AClair) {
  TypeOctets clair(static_cast<size_t>(TailleApresDechiffrement(ABloc, ATailleBloc)));
  if (!TryDechiffrer(ABloc, ATailleBloc, clair.data(), static_cast<int32_t>(clair.size()))) return false;
  AClair = std::move(clair);
  return true;
}

namespace ChiffrementTrame {

TypeOctets PreparerTrameEmission(TypeOctets ATrameClaire, const TypeParametresChiffrement& AParametres) {
  if (AParametres.Mode != ModeChiffrementChiffre) return ATrameClaire;
  if (ATrameClaire.size() > static_cast<size_t>(TailleMaxTrame)) LeverEchecChiffrementTaille();
  const auto tailleClair = static_cast<int32_t>(ATrameClaire.size());
  const int32_t tailleBloc = TChiffreurClientServeur::TailleApresChiffrement(tailleClair);
  if (tailleBloc > TailleMaxTrame) LeverEchecChiffrementTaille();
  Chaine texteCle = AParametres.TexteCle.EnChaine();
  TChiffreurClientServeur chiffreur(texteCle);
  EffacerSecret(texteCle);
  TypeOctets trame(static_cast<size_t>(TailleEnteteTrame + tailleBloc));
  trame[0] = VersionProtocole;
  trame[1] = FormatTrameChiffree;
  OctetsReseau::EcrireEntier(&trame[2], tailleBloc);
  chiffreur.Chiffrer(ATrameClaire.data(), tailleClair, &trame[TailleEnteteTrame], tailleBloc);
  return trame;
}

bool DechiffrerTrame(const uint8_t* ABloc, int32_t ATailleBloc, const TypeParametresChiffrement& AParametres,
                     TypeOctets& ATrameClaire) {
  // Inconsistent sizes raise before any key is made.
  TChiffreurClientServeur::TailleApresDechiffrement(ABloc, ATailleBloc);
  Chaine texteCle = AParametres.TexteCle.EnChaine();
  TChiffreurClientServeur chiffreur(texteCle);
  EffacerSecret(texteCle);
  return chiffreur.TryDechiffrer(ABloc, ATailleBloc, ATrameClaire);
}

}  // namespace ChiffrementTrame
