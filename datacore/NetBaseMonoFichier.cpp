#include "datacore/NetBaseMonoFichier.h"

#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Format.h"

namespace {

// The header is one buffer of two little-endian 32-bit words, whatever the
// machine's byte order.
void VersOctets(const TypeEnteteNetXiMonoFichier& AEntete, uint8_t (&AOctets)[8]) {
  for (int i = 0; i < 4; ++i) {
    AOctets[i] = static_cast<uint8_t>(AEntete.DernierIdent >> (8 * i));
    AOctets[4 + i] = static_cast<uint8_t>(AEntete.NombreArticles >> (8 * i));
  }
}

TypeEnteteNetXiMonoFichier DepuisOctets(const uint8_t (&AOctets)[8]) {
  TypeEnteteNetXiMonoFichier entete{0, 0};
  for (int i = 0; i < 4; ++i) {
    entete.DernierIdent |= static_cast<uint32_t>(AOctets[i]) << (8 * i);
    entete.NombreArticles |= static_cast<uint32_t>(AOctets[4 + i]) << (8 * i);
  }
  return entete;
}

}  // namespace

// ------------------------------------------------------------- TNetBaseMonoFichier

MK_DEFINIR_CLASSE(TNetBaseMonoFichier, TNetBaseTrans, nullptr)

TNetBaseMonoFichier::TNetBaseMonoFichier(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                                         TNetFichierParametresClass AClasseFichierParametres,
                                         TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                                         TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                                         TBaseXi* ABaseXi)
    : TNetBaseTrans(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme, AInstanciateurBase,
                    AClasseFormatter, AOperationsInitiales, ABaseXi) {
  SetFichierCommandes(GetFichierParametres());
}

void TNetBaseMonoFichier::RecenserParametres(TCustomNetDonnee* ANetDonnee) {
  AttacherDonnee(GetExtension(), ANetDonnee);
}

TNetXi* TNetBaseMonoFichier::RecenserNetXi(TNetXiClass AClasseNetXi, TClass AClasseTable,
                                           TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom) {
  return AjouterNetXi(AClasseNetXi, AClasseTable, ANumerosVersion, GetExtension(), ANom);
}

Chaine TNetBaseMonoFichier::GetExtension() const {
  return GetFichierParametres() != nullptr ? GetFichierParametres()->GetExtension() : Chaine();
}

void TNetBaseMonoFichier::ReprendreReglages(TNetBase* AAutreBase) {
  TNetBaseTrans::ReprendreReglages(AAutreBase);
  auto* autre = dynamic_cast<TNetBaseMonoFichier*>(AAutreBase);
  if (autre == nullptr || GetFichierParametres() == nullptr) return;
  const Chaine extension = autre->GetExtension();
  if (extension != GetExtension()) GetFichierParametres()->SetExtension(extension);
}

// --------------------------------------------------------------- TNetXiMonoFichier

MK_DEFINIR_CLASSE(TNetXiMonoFichier, TNetXiTrans, nullptr)

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  uint8_t octets[8] = {};
  bool lu = false;
  try {
    lu = AFormatter->ReadBuffer(octets, sizeof(octets)) == static_cast<int32_t>(sizeof(octets));
  } catch (const Exception&) {
    // Reported below with the table's name.
  }
  if (!lu) throw EExceptionLectureStream(NouvelleErreur(Format(LoadResString(rsErreurLectureEnteteNetXi), {FNom})));
  const TypeEnteteNetXiMonoFichier entete = DepuisOctets(octets);
  if (FXi != nullptr) FXi->SetDernierIdent(entete.DernierIdent);
  SetNbArticlesAnnonces(entete.NombreArticles);
}

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  const TypeEnteteNetXiMonoFichier entete{FXi != nullptr ? FXi->DernierIdent() : 0U, GetNbArticlesAnnonces()};
  uint8_t octets[8];
  VersOctets(entete, octets);
  bool ecrit = false;
  try {
    ecrit = AFormatter->WriteBuffer(octets, sizeof(octets)) == static_cast<int32_t>(sizeof(octets));
  } catch (const Exception&) {
    // Reported below with the table's name.
  }
  if (!ecrit) throw EExceptionEcritureFichier(NouvelleErreur(Format(LoadResString(rsErreurEcritureEnteteNetXi), {FNom})));
}
