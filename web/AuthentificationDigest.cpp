#include "web/AuthentificationDigest.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "foundation/Hachage.h"
#include "platform/Chaines.h"
#include "http/JetonsAleatoires.h"

namespace {

// The value of field ANom (with its "="), or empty.
Chaine ChampDigestLu(ChaineVue AValeur, ChaineVue ANom) {
  size_t position = 0;
  for (;;) {
    position = AValeur.find(ANom, position);
    if (position == ChaineVue::npos) return Chaine();
    if (position == 0 || AValeur[position - 1] == u' ' || AValeur[position - 1] == u',' ||
        AValeur[position - 1] == u'\t')
      break;
    ++position;
  }
  const size_t debut = position + ANom.size();
  if (debut < AValeur.size() && AValeur[debut] == u'"') {
    const size_t fin = AValeur.find(u'"', debut + 1);
    return fin == ChaineVue::npos ? Chaine() : Chaine(AValeur.substr(debut + 1, fin - debut - 1));
  }
  const size_t fin = AValeur.find(u',', debut);
  return fin == ChaineVue::npos ? Chaine() : Chaine(AValeur.substr(debut, fin - debut));
}

Chaine MD5HexaDigest(ChaineVue ATexte) { return LowerCase(Hachage::MD5EnHexa(Hachage::MD5Chaine(ATexte))); }

Chaine NonceCountHexaDigest(uint32_t ACompte) {
  char texte[9];
  std::snprintf(texte, sizeof texte, "%08X", ACompte);
  return Chaine(texte, texte + 8);
}

}  // namespace

Chaine NettoyerValeurAutorisation(ChaineVue AValeur) {
  Chaine valeur = Trim(AValeur);
  if (valeur.size() >= 2 && valeur.front() == u'"' && valeur.back() == u'"') valeur = valeur.substr(1, valeur.size() - 2);
  return valeur;
}

TypeChampsDigest TypeChampsDigest::Lire(ChaineVue AValeur) {
  TypeChampsDigest champs;
  champs.Username = ChampDigestLu(AValeur, u"Digest username=");
  champs.Realm = ChampDigestLu(AValeur, u"realm=");
  champs.Qop = ChampDigestLu(AValeur, u"qop=");
  champs.Algorithm = ChampDigestLu(AValeur, u"algorithm=");
  champs.Uri = ChampDigestLu(AValeur, u"uri=");
  champs.Nonce = ChampDigestLu(AValeur, u"nonce=");
  champs.Nc = ChampDigestLu(AValeur, u"nc=");
  champs.CNonce = ChampDigestLu(AValeur, u"cnonce=");
  champs.Opaque = ChampDigestLu(AValeur, u"opaque=");
  champs.Response = ChampDigestLu(AValeur, u"response=");
  return champs;
}

void TXiDemandeAuthentification::Purger(TDateTime AMaintenant) {
  std::erase_if(FDemandes, [AMaintenant](const TEntree& AEntree) {
    const TypeDemandeAuthentification& d = AEntree.Demande;
    if (d.EtatConnexion == TypeEtatIdentification::IdentDemandeResolu)
      return AMaintenant - d.Heure > cDureeDemandeResolue || d.NonceCount > cNombreMaxUtilisations;
    return AMaintenant - d.Heure > cDureeDemandeFaite;
  });
  if (FDemandes.size() > cNombreMaxDemandes) RetirerPremiere();
}

void TXiDemandeAuthentification::RetirerPremiere() {
  if (FDemandes.empty()) return;
  const auto premiere = std::min_element(FDemandes.begin(), FDemandes.end(), [](const TEntree& A, const TEntree& B) {
    if (A.Demande.EtatConnexion != B.Demande.EtatConnexion) return A.Demande.EtatConnexion < B.Demande.EtatConnexion;
    if (A.Demande.Heure != B.Demande.Heure) return A.Demande.Heure < B.Demande.Heure;
    return A.Arrivee < B.Arrivee;
  });
  FDemandes.erase(premiere);
}

TypeDemandeAuthentification* TXiDemandeAuthentification::Chercher(ChaineVue ANonce) {
  for (TEntree& entree : FDemandes)
    if (SameText(entree.Demande.Nonce, ANonce)) return &entree.Demande;
  return nullptr;
}

void TXiDemandeAuthentification::Ajouter(const TypeDemandeAuthentification& ADemande) {
  // Room is made before the new challenge comes in: removed after it, it
  // would be the one to go whenever the table is full of answered
  // challenges (unanswered ones go first), and its answer would only ever
  // meet a stale nonce until those expire.
  while (FDemandes.size() >= cNombreMaxDemandes) RetirerPremiere();
  FDemandes.push_back({ADemande, ++FArrivees});
}

TAuthentificationDigest::TAuthentificationDigest(Chaine AIdentifiant, Chaine ARealm, Chaine AUriParDefaut,
                                                 THorloge AHorloge)
    : FIdentifiant(std::move(AIdentifiant)),
      FRealm(std::move(ARealm)),
      FUriParDefaut(std::move(AUriParDefaut)),
      FHorloge(std::move(AHorloge)) {}

TDateTime TAuthentificationDigest::Maintenant() const { return FHorloge ? FHorloge() : Now(); }

Chaine TAuthentificationDigest::ReponseAttendue(ChaineVue AIdentifiant, ChaineVue ARealm, ChaineVue AMotDePasse,
                                                ChaineVue AMethode, ChaineVue AUri, const TypeChampsDigest& AChamps) {
  const Chaine ha1 = MD5HexaDigest(Chaine(AIdentifiant) + u":" + Chaine(ARealm) + u":" + Chaine(AMotDePasse));
  const Chaine ha2 = MD5HexaDigest(Chaine(AMethode) + u":" + Chaine(AUri));
  return MD5HexaDigest(ha1 + u":" + AChamps.Nonce + u":" + AChamps.Nc + u":" + AChamps.CNonce + u":" + AChamps.Qop + u":" +
                 ha2);
}

bool TAuthentificationDigest::ReponseJuste(const TypeChampsDigest& AChamps, ChaineVue AMethode,
                                          ChaineVue AMotDePasse) const {
  const Chaine uri = AChamps.Uri.empty() ? FUriParDefaut : AChamps.Uri;
  if (AChamps.Response == ReponseAttendue(FIdentifiant, FRealm, AMotDePasse, AMethode, uri, AChamps)) return true;
  if (!FCasseIgnoree) return false;
  // The letters whose case may change, each with its two forms.
  std::vector<size_t> lettres;
  Chaine minuscules(AMotDePasse);
  Chaine majuscules(AMotDePasse);
  for (size_t i = 0; i < AMotDePasse.size(); ++i) {
    const Chaine caractere(AMotDePasse.substr(i, 1));
    const Chaine bas = AnsiLowerCase(caractere);
    const Chaine haut = AnsiUpperCase(caractere);
    if (bas.size() != 1 || haut.size() != 1 || bas == haut) continue;
    minuscules[i] = bas[0];
    majuscules[i] = haut[0];
    lettres.push_back(i);
  }
  if (lettres.empty() || lettres.size() > cMaxLettresSansCasse) return false;
  const Chaine prefixe = FIdentifiant + u":" + FRealm + u":";
  const Chaine suite = u":" + AChamps.Nonce + u":" + AChamps.Nc + u":" + AChamps.CNonce + u":" + AChamps.Qop + u":" +
                       MD5HexaDigest(Chaine(AMethode) + u":" + uri);
  Chaine forme(AMotDePasse);
  for (uint32_t choix = 0; choix < (1U << lettres.size()); ++choix) {
    for (size_t j = 0; j < lettres.size(); ++j)
      forme[lettres[j]] = (choix >> j & 1U) != 0 ? majuscules[lettres[j]] : minuscules[lettres[j]];
    if (AChamps.Response == MD5HexaDigest(MD5HexaDigest(prefixe + forme) + suite)) return true;
  }
  return false;
}

TypeVerdictAuthentification TAuthentificationDigest::Verifier(ChaineVue AAutorisation, ChaineVue AMethode,
                                                              ChaineVue AMotDePasse) {
  const TDateTime maintenant = Maintenant();
  FTable.Purger(maintenant);
  const TypeChampsDigest champs = TypeChampsDigest::Lire(NettoyerValeurAutorisation(AAutorisation));
  if (!champs.Algorithm.empty() && champs.Algorithm != u"MD5") return VerdictAlgorithmeInconnu;
  TypeDemandeAuthentification* demande = FTable.Chercher(champs.Nonce);
  if (demande == nullptr)
    return ReponseJuste(champs, AMethode, AMotDePasse) ? VerdictChallengePerime : VerdictChallengeInconnu;
  if (NonceCountHexaDigest(demande->NonceCount) != UpperCase(champs.Nc)) return VerdictCompteurFaux;
  if (demande->NonceCount == 1 && champs.Opaque != demande->Opaque) return VerdictOpaqueDifferent;
  if (champs.Username != FIdentifiant) return VerdictIdentifiantInconnu;
  if (!ReponseJuste(champs, AMethode, AMotDePasse)) return VerdictReponseFausse;
  if (demande->NonceCount == 1 && demande->EtatConnexion == TypeEtatIdentification::IdentDemandeFaite)
    demande->Heure = maintenant;
  ++demande->NonceCount;
  demande->EtatConnexion = TypeEtatIdentification::IdentDemandeResolu;
  return VerdictAccepte;
}

Chaine TAuthentificationDigest::NouveauChallenge(bool AStale) {
  const TDateTime maintenant = Maintenant();
  FTable.Purger(maintenant);
  TypeDemandeAuthentification demande;
  do {
    demande.Nonce = TirerJetonHexa();
  } while (FTable.Chercher(demande.Nonce) != nullptr);
  demande.Opaque = TirerJetonHexa();
  demande.Heure = maintenant;
  demande.NonceCount = 1;
  demande.EtatConnexion = TypeEtatIdentification::IdentDemandeFaite;
  FTable.Ajouter(demande);
  Chaine texte = u"Digest realm=\"" + FRealm + u"\", qop=\"auth\", nonce=\"" + demande.Nonce + u"\", opaque=\"" +
                 demande.Opaque + u"\", algorithm=\"MD5\"";
  if (AStale) texte += u", stale=\"true\"";
  return texte;
}
