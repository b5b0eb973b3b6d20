#include "datacore/NetXiMultiFichierFormatter.h"

#include <cstring>

#include "datacore/NetBase.h"
#include "datacore/NetDonnee.h"
#include "datacore/NetFichier.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/FormatsSerialisation.h"
#include "platform/Flux.h"
#include "platform/Format.h"

namespace {

constexpr size_t kPositionIdentifiant = 276;

}  // namespace

// ------------------------------------------------------------ header bytes

namespace EnteteFichierVlm {

TypeOctetsEnteteFichierVlm EnOctets(const TypeEnteteFichierVlm& AEntete) {
  TypeOctetsEnteteFichierVlm octets{};
  const TypeOctetsEnteteNetFichier entete = EntetesNetFichier::EnOctets(AEntete.EnteteNetFichier);
  std::memcpy(octets.data(), entete.data(), entete.size());
  octets[kPositionIdentifiant] = AEntete.IdentifiantBase.FLongueur;
  std::memcpy(&octets[kPositionIdentifiant + 1], AEntete.IdentifiantBase.FCaracteres,
              sizeof AEntete.IdentifiantBase.FCaracteres);
  octets[315] = AEntete.Remplissage;
  return octets;
}

bool DepuisOctets(const uint8_t* AOctets, TypeEnteteFichierVlm& AEntete) {
  if (AOctets[kPositionIdentifiant] > cLongueurMaxIdentifiantBase) return false;
  AEntete.EnteteNetFichier = EntetesNetFichier::EnteteNetFichierDepuisOctets(AOctets);
  AEntete.IdentifiantBase.FLongueur = AOctets[kPositionIdentifiant];
  std::memcpy(AEntete.IdentifiantBase.FCaracteres, &AOctets[kPositionIdentifiant + 1],
              sizeof AEntete.IdentifiantBase.FCaracteres);
  AEntete.Remplissage = AOctets[315];
  return true;
}

bool LireOctets(IFormatter* AFormatter, int64_t APosition, void* ABuffer, int32_t ACompte) {
  if (AFormatter == nullptr) return false;
  TStream* flux = nullptr;
  int64_t position = 0;
  try {
    flux = AFormatter->GetStream();
    if (flux == nullptr) return false;
    position = flux->GetPosition();
  } catch (...) {
    // A stream that cannot even tell its position has nothing to offer.
    return false;
  }
  bool lu = false;
  try {
    flux->SetPosition(APosition);
    lu = flux->Read(ABuffer, ACompte) == ACompte;
  } catch (...) {
    // The answer is that the bytes are not there.
    lu = false;
  }
  try {
    flux->SetPosition(position);
  } catch (...) {
    // The position was valid a moment ago; the answer stands.
  }
  return lu;
}

}  // namespace EnteteFichierVlm

// ------------------------------------------------------------ TNetXiMultiFichierFormatter

MK_DEFINIR_CLASSE(TNetXiMultiFichierFormatter, TNetFormatter, nullptr)

TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}

TNetBase* TNetXiMultiFichierFormatter::NetBase() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  return fichier ? fichier->GetNetBase() : nullptr;
}

Chaine TNetXiMultiFichierFormatter::NomComplet() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  return fichier ? fichier->GetNomComplet() : Chaine();
}

void TNetXiMultiFichierFormatter::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FNombreSectionsLues = 0;
}

bool TNetXiMultiFichierFormatter::EstDonneeSuivante() {
  // A per-table file holds exactly one stored table.
  return FNombreSectionsLues++ == 0;
}

void TNetXiMultiFichierFormatter::LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) {
  ANetDonnee = nullptr;
  AErreur.reset();
  const IPtr<INetFichier> fichier = Supports<INetFichier>(FNetFichier);
  TCustomNetDonnee* donnee = fichier && fichier->NbDonnees() > 0 ? fichier->GetDonnee(0) : nullptr;
  if (donnee == nullptr) return;
  ANetDonnee = donnee;
  try {
    TFSComplet::Classe()->Deserialiser(static_cast<IFSComplet*>(donnee), this);
  } catch (EExceptionDeserializationNetDonnee& E) {
    AErreur = E.GetResultat();
    if (!AErreur) AErreur = NouvelleErreur(E.Message());
  }
}

int32_t TNetXiMultiFichierFormatter::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AVersion = TypeVersion();
  AProduit = PMK_NONASSIGNE;
  return -4;
}

// ------------------------------------------------------------ without header

MK_DEFINIR_CLASSE(TNetXiMultiFichierSansEnteteFormatter, TNetXiMultiFichierFormatter, nullptr)

bool TNetXiMultiFichierSansEnteteFormatter::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter* AFormatter) {
  if (AMotEntete != 0xFFFF) return false;
  uint8_t octets[4] = {};
  if (!EnteteFichierVlm::LireOctets(AFormatter, 0, octets, sizeof octets)) return false;
  for (uint8_t octet : octets)
    if (octet != 0xFF) return false;
  return true;
}

int32_t TNetXiMultiFichierSansEnteteFormatter::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  const int32_t resultat = TNetXiMultiFichierFormatter::LireVersion(AVersion, AProduit);
  AProduit = GetProduit();
  return resultat;
}

// ------------------------------------------------------------ with header

MK_DEFINIR_CLASSE(TNetXiMultiFichierAvecEnteteFormatter, TNetXiMultiFichierFormatter, nullptr)

void TNetXiMultiFichierAvecEnteteFormatter::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FNombreSectionsLues = 0;
  const Chaine nomComplet = NomComplet();
  uint8_t octets[cTailleEnteteFichierVlm];
  TypeEnteteFichierVlm entete;
  if (ReadBuffer(octets, cTailleEnteteFichierVlm) != cTailleEnteteFichierVlm ||
      !EnteteFichierVlm::DepuisOctets(octets, entete))
    throw EExceptionLectureStream(NouvelleErreur(Format(LoadResString(rsLireEnteteFichierErreur), {nomComplet})));
  TNetBase* base = NetBase();
  if (base != nullptr && entete.IdentifiantBase.EnChaine() != base->GetIdentifiant())
    AErreur = NouvelleErreur(Format(LoadResString(rsIdentifiantBaseDifferent), {nomComplet}));
}

int32_t TNetXiMultiFichierAvecEnteteFormatter::GetTailleEntete() { return cTailleEnteteFichierVlm; }

// ------------------------------------------------------------ with header and counter

MK_DEFINIR_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter, TNetXiMultiFichierAvecEnteteFormatter, nullptr)

bool TNetXiMultiFichierAvecEnteteEtCompteurFormatter::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetXiMultiFichierAvecEnteteEtCompteurFormatter, INetXiMultiFichierAvecEnteteEtCompteur>(
             this, AIID, AObj) ||
         TNetXiMultiFichierAvecEnteteFormatter::ChercherInterface(AIID, AObj);
}
