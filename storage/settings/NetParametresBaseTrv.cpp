#include "storage/settings/NetParametresBaseTrv.h"

#include "base/BaseXiTrv.h"
#include "datacore/FormesCommandeModification.h"
#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Flux.h"
#include "storage/common/I_NetBaseTessarin.h"

using FormesCommandeModification::VerifierEcriture;
using FormesCommandeModification::VerifierLecture;

namespace {

// A group works on the blocks and tables of a school base: anything else is
// a wiring fault, refused before the group attaches itself to its block.
TNetBase* NetParametresBaseTrvBaseVerifiee(TNetBase* ANetBase) {
  if (ANetBase == nullptr || ANetBase->GetBaseXi() == nullptr) LeverTranstypageIncorrect();
  TranstyperObjet<TBaseXiTrv>(ANetBase->GetBaseXi());
  return ANetBase;
}

TypeVersion NetParametresBaseTrvVersion(std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(ANumeros.begin(), static_cast<int32_t>(ANumeros.size())));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresBaseTarvik, TNetParametresBase, nullptr)

TNetParametresBaseTarvik::TNetParametresBaseTarvik(TNetBase* ANetBase, TParametresBase* AParametres,
                                                   const Chaine& ANom)
    : TNetParametresBase(NetParametresBaseTrvBaseVerifiee(ANetBase), AParametres, ANom),
      FBaseXiTrv(static_cast<TBaseXiTrv*>(ANetBase->GetBaseXi())) {}

void TNetParametresBaseTarvik::Lire(IFormatter* AFormatter) { VerifierTag(LireT(AFormatter)); }

void TNetParametresBaseTarvik::VerifierTag(Chaine ATag) {
  // The grades product named some groups differently before the two
  // products shared their base.
  if (Produit() == PMK_VIRAMEL) {
    if (ATag == u"TPS" && VersionInferieureA({12, 0, 0, 0}))
      ATag = u"ANNEE";
    else if (VersionInferieureA({20, 0, 0, 0})) {
      if (ATag == u"LIBH")
        ATag = u"LIBL";
      else if (ATag == u"CFG")
        ATag = u"PCF";
      else if (ATag == u"IDN")
        ATag = u"PID";
    }
  }
  if (!AnsiSameText(ATag, GetNom()))
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
}

TypeProduitMorvaneKelsa TNetParametresBaseTarvik::Produit() const {
  return GetNetBase() != nullptr ? GetNetBase()->GetProduit() : PMK_NONASSIGNE;
}

bool TNetParametresBaseTarvik::VersionAvant(uint8_t AMajeur) const {
  const TypeVersion version = GetNetBase()->GetVersionDonnees();
  return version.Numeros.Length() == 0 || version.Numeros[0] < AMajeur;
}

bool TNetParametresBaseTarvik::VersionInferieureA(std::initializer_list<uint8_t> ANumeros) const {
  return Type_ProduitMorvaneKelsa::VersionInferieure(GetNetBase()->GetVersionDonnees(),
                                                      NetParametresBaseTrvVersion(ANumeros));
}

bool TNetParametresBaseTarvik::VersionTroisInferieureA(std::initializer_list<uint8_t> ANumeros) const {
  return Type_ProduitMorvaneKelsa::VersionInferieure(
      Type_ProduitMorvaneKelsa::TronquerVersion(GetNetBase()->GetVersionDonnees(), 3),
      NetParametresBaseTrvVersion(ANumeros));
}

bool TNetParametresBaseTarvik::EstBaseTessarin() const {
  return GetNetBase() != nullptr &&
         static_cast<bool>(Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(GetNetBase())));
}

TNetParametresBase* TNetParametresBaseTarvik::GroupeDeLaBase(const Chaine& ATag) const {
  auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(GetNetBase()->GetNetDonneeParNom(cNomNetDonneeParametresBase));
  return donnee != nullptr ? donnee->GetDictionnaire()->GetParametre(ATag) : nullptr;
}

Boolean TNetParametresBaseTarvik::LireB(IFormatter* AFormatter) {
  Boolean valeur;
  VerifierLecture(AFormatter->ReadBoolean(valeur));
  return valeur;
}

uint8_t TNetParametresBaseTarvik::LireOctet(IFormatter* AFormatter) {
  uint8_t valeur = 0;
  VerifierLecture(AFormatter->ReadByte(valeur));
  return valeur;
}

uint16_t TNetParametresBaseTarvik::LireW(IFormatter* AFormatter) {
  uint16_t valeur = 0;
  VerifierLecture(AFormatter->ReadWord(valeur));
  return valeur;
}

uint32_t TNetParametresBaseTarvik::LireC(IFormatter* AFormatter) {
  uint32_t valeur = 0;
  VerifierLecture(AFormatter->ReadCardinal(valeur));
  return valeur;
}

int32_t TNetParametresBaseTarvik::LireI(IFormatter* AFormatter) {
  int32_t valeur = 0;
  VerifierLecture(AFormatter->ReadInteger(valeur));
  return valeur;
}

double TNetParametresBaseTarvik::LireF(IFormatter* AFormatter) {
  double valeur = 0;
  VerifierLecture(AFormatter->ReadDouble(valeur));
  return valeur;
}

TDateTime TNetParametresBaseTarvik::LireD(IFormatter* AFormatter) {
  TDateTime valeur = 0;
  VerifierLecture(AFormatter->ReadDateTime(valeur));
  return valeur;
}

uint64_t TNetParametresBaseTarvik::LireQ(IFormatter* AFormatter) {
  int64_t valeur = 0;
  VerifierLecture(AFormatter->ReadInt64(valeur));
  return static_cast<uint64_t>(valeur);
}

Chaine TNetParametresBaseTarvik::LireT(IFormatter* AFormatter) {
  Chaine valeur;
  VerifierLecture(AFormatter->ReadString(valeur));
  return valeur;
}

void TNetParametresBaseTarvik::LireR(IFormatter* AFormatter, void* ABuffer, int32_t ATaille) {
  if (AFormatter->ReadBuffer(ABuffer, ATaille) != ATaille) VerifierLecture(-1);
}

void TNetParametresBaseTarvik::VerifierOctetsRestants(IFormatter* AFormatter, uint64_t AOctets) {
  TStream* flux = AFormatter->GetStream();
  if (flux == nullptr) return;
  const int64_t restants = flux->GetSize() - flux->GetPosition();
  if (restants < 0 || AOctets > static_cast<uint64_t>(restants)) VerifierLecture(-1);
}

void TNetParametresBaseTarvik::EcrireB(IFormatter* AFormatter, Boolean AValeur) {
  VerifierEcriture(AFormatter->WriteBoolean(AValeur));
}

void TNetParametresBaseTarvik::EcrireOctet(IFormatter* AFormatter, uint8_t AValeur) {
  VerifierEcriture(AFormatter->WriteByte(AValeur));
}

void TNetParametresBaseTarvik::EcrireW(IFormatter* AFormatter, uint16_t AValeur) {
  VerifierEcriture(AFormatter->WriteWord(AValeur));
}

void TNetParametresBaseTarvik::EcrireC(IFormatter* AFormatter, uint32_t AValeur) {
  VerifierEcriture(AFormatter->WriteCardinal(AValeur));
}

void TNetParametresBaseTarvik::EcrireI(IFormatter* AFormatter, int32_t AValeur) {
  VerifierEcriture(AFormatter->WriteInteger(AValeur));
}

void TNetParametresBaseTarvik::EcrireF(IFormatter* AFormatter, double AValeur) {
  VerifierEcriture(AFormatter->WriteDouble(AValeur));
}

void TNetParametresBaseTarvik::EcrireD(IFormatter* AFormatter, TDateTime AValeur) {
  VerifierEcriture(AFormatter->WriteDateTime(AValeur));
}

void TNetParametresBaseTarvik::EcrireQ(IFormatter* AFormatter, uint64_t AValeur) {
  VerifierEcriture(AFormatter->WriteInt64(static_cast<int64_t>(AValeur)));
}

void TNetParametresBaseTarvik::EcrireT(IFormatter* AFormatter, ChaineVue AValeur) {
  VerifierEcriture(AFormatter->WriteString(AValeur));
}

void TNetParametresBaseTarvik::EcrireR(IFormatter* AFormatter, const void* ABuffer, int32_t ATaille) {
  if (AFormatter->WriteBuffer(ABuffer, ATaille) != ATaille) VerifierEcriture(-1);
}
