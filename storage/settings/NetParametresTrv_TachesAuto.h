#pragma once
// The stored group "PTA" of the school base: the automatic tasks (exports,
// backups and archives of both products, the partner exports, the automatic
// timetable import and the product-identifier export), each entry followed
// by a canary.
//
// Older bases: below 16 the exports are raw records and the archive options
// one raw byte; below 22 a backup or archive folder equal (ignoring case) to
// the timetable product's default folder of that version (the one its
// registry gave) becomes the running program's default folder, and below 16
// a different folder is cleared (archives: only for the server copy or an
// inactive archive). The grades product's records exist from 20, the
// partner exports from 16.0.2, the import record from 20 (seven dates below
// 21), the product-identifier export from 21; the partner exports a base
// lacks take the block's defaults, anything else it lacks keeps the block's
// values.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresTachesAuto;
struct TypeParametresExportationAuto;

class TNetParametresTachesAuto : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresTachesAuto);

 public:
  TNetParametresTachesAuto(TNetBase* ANetBase, TParametresTachesAuto* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  void LireExport(IFormatter* AFormatter, TypeParametresExportationAuto& AExport);
  void EcrireExport(IFormatter* AFormatter, const TypeParametresExportationAuto& AExport);
  // The folder of an older base, as the rules above make it.
  Chaine DossierAncien(const Chaine& ADossier, bool AArchives, int32_t AIndice, bool AEffacer);

  TParametresTachesAuto* FBloc;  // not owned
};
