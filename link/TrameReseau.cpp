#include "link/TrameReseau.h"

#include <cstring>
#include <utility>

#include "foundation/ChaineCourte.h"
#include "platform/CompressionZlib.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

namespace {

[[noreturn]] void LeverMessageTronque() { throw EReadError(LoadResString(rsErreurLectureFlux)); }

// TypeChaineCourte128: the stored length, then the 128 units, little-endian.
void EcrireNomClasseOrdre(uint8_t* AOctets, ChaineVue ANomClasse) {
  TypeChaineCourte128 nom(ANomClasse);
  OctetsReseau::EcrireMot(AOctets, nom.FLongueur);
  for (int i = 0; i < 128; ++i) OctetsReseau::EcrireMot(AOctets + 2 + 2 * i, static_cast<uint16_t>(nom.FCaracteres[i]));
}

Chaine LireNomClasseOrdre(const uint8_t* AOctets) {
  TypeChaineCourte128 nom;
  nom.FLongueur = OctetsReseau::LireMot(AOctets);
  for (int i = 0; i < 128; ++i) nom.FCaracteres[i] = static_cast<Char>(OctetsReseau::LireMot(AOctets + 2 + 2 * i));
  // Raises the short strings' own message for a length above 128.
  return nom.EnChaine();
}

}  // namespace

namespace TrameReseau {

void EcrireInfosEchange(uint8_t* AOctets, const TypeInfosEchange& AInfosEchange) {
  OctetsReseau::EcrireEntier(AOctets, AInfosEchange.IdentConnexion);
  AOctets[4] = AInfosEchange.Genre;
}

TypeInfosEchange LireInfosEchange(const uint8_t* AOctets) {
  TypeInfosEchange infos;
  infos.IdentConnexion = OctetsReseau::LireEntier(AOctets);
  infos.Genre = static_cast<TypeGenreEchange>(AOctets[4]);
  return infos;
}

TypeOctets ConstruireMessage(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId, const void* AParametre,
                             uint32_t ATaille, uint8_t AVersion) {
  TypeOctets message(TailleEnteteMessage + static_cast<size_t>(ATaille));
  message[0] = AVersion == 0 ? VersionProtocole : AVersion;
  message[1] = 0;
  OctetsReseau::EcrireCardinal(&message[2], AOrdreId);
  EcrireInfosEchange(&message[6], AInfosEchange);
  OctetsReseau::EcrireCardinal(&message[11], ATaille);
  if (ATaille > 0) std::memcpy(&message[TailleEnteteMessage], AParametre, ATaille);
  return message;
}

TypeMessageOrdre LireMessage(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < static_cast<size_t>(TailleEnteteMessage)) LeverMessageTronque();
  TypeMessageOrdre message;
  message.Version = AOctets[0];
  message.OrdreID = OctetsReseau::LireCardinal(AOctets + 2);
  message.InfosEchange = LireInfosEchange(AOctets + 6);
  const uint32_t taille = OctetsReseau::LireCardinal(AOctets + 11);
  if (taille > ATaille - TailleEnteteMessage) LeverMessageTronque();
  message.Parametre.assign(AOctets + TailleEnteteMessage, AOctets + TailleEnteteMessage + taille);
  return message;
}

bool ConstruireTrame(const void* AMessage, size_t ATaille, TypeOctets& ATrame) {
  ATrame.clear();
  TypeOctets compresse;
  try {
    compresse = CompresserZlib(AMessage, ATaille);
  } catch (const EZLibError&) {
    // The message is lost: the caller learns it from the false result.
    return false;
  }
  if (compresse.size() > static_cast<size_t>(TailleMaxTrame)) return false;
  ATrame.resize(TailleEnteteTrame + compresse.size());
  ATrame[0] = VersionProtocole;
  ATrame[1] = FormatTrameClaire;
  OctetsReseau::EcrireEntier(&ATrame[2], static_cast<int32_t>(compresse.size()));
  std::memcpy(&ATrame[TailleEnteteTrame], compresse.data(), compresse.size());
  return true;
}

bool ConstruireTrameMessage(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId, const void* AParametre,
                            uint32_t ATaille, uint8_t AVersion, TypeOctets& ATrame) {
  const TypeOctets message = ConstruireMessage(AInfosEchange, AOrdreId, AParametre, ATaille, AVersion);
  return ConstruireTrame(message.data(), message.size(), ATrame);
}

TypeOctets ConstruireEnvoiOrdreReseau(const TypeEnvoiOrdreReseau& AEnvoi, const void* ADonnees, uint32_t ATaille) {
  TypeOctets envoi(TailleEnteteEnvoiOrdreReseau + static_cast<size_t>(ATaille));
  envoi[0] = AEnvoi.Version;
  envoi[1] = 0;
  EcrireInfosEchange(&envoi[2], AEnvoi.InfosEchange);
  EcrireNomClasseOrdre(&envoi[7], AEnvoi.NomClasse);
  OctetsReseau::EcrireEntier(&envoi[265], AEnvoi.AutorisationsSpeciales);
  OctetsReseau::EcrireEntier(&envoi[269], AEnvoi.IdentifiantInterlocuteur);
  OctetsReseau::EcrireCardinal(&envoi[273], ATaille);
  if (ATaille > 0) std::memcpy(&envoi[TailleEnteteEnvoiOrdreReseau], ADonnees, ATaille);
  return envoi;
}

void LireEnvoiOrdreReseau(const uint8_t* AParametre, uint32_t ATaille, TypeEnvoiOrdreReseau& AEnvoi,
                          const uint8_t*& ADonnees, uint32_t& ATailleDonnees) {
  if (ATaille < static_cast<uint32_t>(TailleEnteteEnvoiOrdreReseau)) LeverMessageTronque();
  const uint32_t taille = OctetsReseau::LireCardinal(AParametre + 273);
  if (taille > ATaille - TailleEnteteEnvoiOrdreReseau) LeverMessageTronque();
  TypeEnvoiOrdreReseau envoi;
  envoi.Version = AParametre[0];
  envoi.InfosEchange = LireInfosEchange(AParametre + 2);
  envoi.NomClasse = LireNomClasseOrdre(AParametre + 7);
  envoi.AutorisationsSpeciales = OctetsReseau::LireEntier(AParametre + 265);
  envoi.IdentifiantInterlocuteur = OctetsReseau::LireEntier(AParametre + 269);
  AEnvoi = std::move(envoi);
  ADonnees = AParametre + TailleEnteteEnvoiOrdreReseau;
  ATailleDonnees = taille;
}

TypeOctets ConstruireReponseOrdreReseau(const TypeReponseOrdreReseau& AReponse, const void* ADonnees,
                                        uint32_t ATaille) {
  TypeOctets reponse(TailleEnteteReponseOrdreReseau + static_cast<size_t>(ATaille));
  EcrireNomClasseOrdre(&reponse[0], AReponse.NomClasse);
  OctetsReseau::EcrireCardinal(&reponse[258], ATaille);
  if (ATaille > 0) std::memcpy(&reponse[TailleEnteteReponseOrdreReseau], ADonnees, ATaille);
  return reponse;
}

void LireReponseOrdreReseau(const uint8_t* AParametre, uint32_t ATaille, TypeReponseOrdreReseau& AReponse,
                            const uint8_t*& ADonnees, uint32_t& ATailleDonnees) {
  if (ATaille < static_cast<uint32_t>(TailleEnteteReponseOrdreReseau)) LeverMessageTronque();
  const uint32_t taille = OctetsReseau::LireCardinal(AParametre + 258);
  if (taille > ATaille - TailleEnteteReponseOrdreReseau) LeverMessageTronque();
  AReponse.NomClasse = LireNomClasseOrdre(AParametre);
  ADonnees = AParametre + TailleEnteteReponseOrdreReseau;
  ATailleDonnees = taille;
}

}  // namespace TrameReseau
