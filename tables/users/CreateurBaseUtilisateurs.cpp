#include "tables/users/CreateurBaseUtilisateurs.h"

#include <memory>

#include "datacore/FichierReseau.h"
#include "foundation/BinaryFormatter.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/users/NetFormatterBaseUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"

MK_DEFINIR_CLASSE(TCreateurBaseUtilisateurs, TObjetInterfacable, nullptr)

TCreateurBaseUtilisateurs::TCreateurBaseUtilisateurs() : TObjetInterfacable(true) {}

void TCreateurBaseUtilisateurs::CreerBase(uint32_t ANumeroBase, TMulticastEventsManager* AEvenementsProgramme,
                                               TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase,
                                               IInterface* APersonnalisation) {
  std::unique_ptr<TBaseXiUtilisateurs> baseXi(TBaseXi::Creer<TBaseXiUtilisateurs>(static_cast<int32_t>(ANumeroBase)));
  auto* netBase = new TNetBaseUtilisateurs(ANumeroBase, nullptr,
                                           ClasseFichierParametres<TNetFichierParametresUtilisateurs>(),
                                           AEvenementsProgramme,
                                           APersonnalisation != nullptr ? APersonnalisation : CommeInterface(),
                                           ClasseFormatter<TBinaryFormatter>(),
                                           0, baseXi.get());
  baseXi->ProfilsServeur()->SetCopieProfilCourant(true);
  netBase->DeclarerVersion(u"VIRAMEL", 1);
  ABaseXi = baseXi.release();
  ANetBase = netBase;
}

void TCreateurBaseUtilisateurs::AvantLectureBase(TNetBase*) {}

void TCreateurBaseUtilisateurs::ApresLectureBase(TNetBase*) {}

void TCreateurBaseUtilisateurs::AvantFermetureBase(TNetBase*) {}

void TCreateurBaseUtilisateurs::SurDechargementBase(TNetBase*) {}

void TCreateurBaseUtilisateurs::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassBaseUtilisateurs());
}

bool TCreateurBaseUtilisateurs::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCreateurBaseUtilisateurs, IPersonnalisationNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
