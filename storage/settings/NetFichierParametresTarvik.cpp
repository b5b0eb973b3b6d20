#include "storage/settings/NetFichierParametresTarvik.h"

#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/MulticastEvent.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "storage/common/RessourcesStockage.h"

namespace {

[[noreturn]] void NetFichierParametresTarvikGroupeManquant() {
  throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetFichierParametresTarvik, TNetFichierParametres, nullptr)

TNetFichierParametresTarvik::TNetFichierParametresTarvik(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
    : TNetFichierParametres(ANetBase, AClasseFormatter, u".vlm") {}

void TNetFichierParametresTarvik::LireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  Lire(AFormatter);
}

void TNetFichierParametresTarvik::EcrireParametres(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  Ecrire(AFormatter);
}

bool TNetFichierParametresTarvik::EstVersionUlterieure(const TypeVersion& AVersionDonnees,
                                                       const TypeVersion& AVersionApplication, bool ABaseTessarin) {
  const int32_t nombre = ABaseTessarin ? 2 : 3;
  return Type_ProduitMorvaneKelsa::VersionSuperieure(Type_ProduitMorvaneKelsa::TronquerVersion(AVersionDonnees, nombre),
                                                     Type_ProduitMorvaneKelsa::TronquerVersion(AVersionApplication, nombre));
}

void TNetFichierParametresTarvik::Lire(IFormatter* AFormatter) {
  try {
    TNetBase* base = GetNetBase();
    if (base == nullptr) NetFichierParametresTarvikGroupeManquant();
    // Without the application's information (a program not set up) there
    // is nothing to compare with: the data are taken as they are.
    if (const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication()) {
      TypeVersion application;
      information->GetVersion(application);
      if (EstVersionUlterieure(base->GetVersionDonnees(), application, EstBaseTessarin()))
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::VersionUlterieure,
                                       IPtr<IResultat>(new TErreur(LoadResString(rsNetBaseVersionUlterieure))));
    }
    // The property block keeps no version of the base: the net base's own
    // data version is the one every reader asks.
    LireBlocs(AFormatter);
    if (TMulticastEventsManager* evenements = base->GetEvenementsManager())
      evenements->Event<TNotifFinLireParametres>().Invoke()(base->GetBaseXi());
  } catch (const EExceptionNet&) {
    throw;
  } catch (const Exception& e) {
    throw EExceptionLectureFichier(
        IPtr<IResultat>(new TErreur(LoadResString(rsStockageErreurLectureParametresBase) + u": " + e.Message())));
  }
}

void TNetFichierParametresTarvik::Ecrire(IFormatter* AFormatter) {
  TNetBase* base = GetNetBase();
  auto* donnee = base != nullptr ? dynamic_cast<TNetDonneeParametresBaseTrv*>(
                                       base->GetNetDonneeParNom(cNomNetDonneeParametresBase))
                                 : nullptr;
  if (donnee == nullptr)
    throw EExceptionEcritureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
  donnee->EcrireGroupes(AFormatter);
}

void TNetFichierParametresTarvik::LireBlocs(IFormatter* AFormatter) { DonneeParametres()->LireGroupes(AFormatter); }

bool TNetFichierParametresTarvik::EstBaseTessarin() {
  TNetBase* base = GetNetBase();
  return base != nullptr && Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(base));
}

TNetDonneeParametresBaseTrv* TNetFichierParametresTarvik::DonneeParametres() {
  TNetBase* base = GetNetBase();
  auto* donnee = base != nullptr ? dynamic_cast<TNetDonneeParametresBaseTrv*>(
                                       base->GetNetDonneeParNom(cNomNetDonneeParametresBase))
                                 : nullptr;
  if (donnee == nullptr) NetFichierParametresTarvikGroupeManquant();
  return donnee;
}

TNetParametresBase* TNetFichierParametresTarvik::Groupe(const Chaine& ATag) {
  TNetParametresBase* groupe = DonneeParametres()->GetDictionnaire()->GetParametre(ATag);
  if (groupe == nullptr) NetFichierParametresTarvikGroupeManquant();
  return groupe;
}

TNetParametresBase* TNetFichierParametresTarvik::GroupeTessarin() {
  TNetBase* base = GetNetBase();
  const IPtr<INetBaseTessarin> carnet =
      base != nullptr ? Supports<INetBaseTessarin>(static_cast<IInfosNetBase*>(base)) : IPtr<INetBaseTessarin>();
  TNetParametresTessarin* groupe = carnet ? carnet->GetNetParametres() : nullptr;
  if (groupe == nullptr) NetFichierParametresTarvikGroupeManquant();
  return groupe;
}
