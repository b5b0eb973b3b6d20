#pragma once
// TListeFournisseurLogStatistiques: the statistics providers of the program
// (journals that feed the hosting side's statistics), in the order added,
// and the copy of their files of yesterday on the hosting side's order.
//
// The folder an order names comes from outside: it is confined under a
// root (SetRacineTransferts, else "RACINE" of the parameter file's group
// "PARAMETRESTRANSFERTLOGHIER", else the folder "Statistiques" of the data
// root), a relative folder being taken under that root. A folder outside it
// copies nothing and writes one event.
// Failures never raise: each becomes one event of the event journal
// (category "Base", priority "Anomalie", description "TransfererLogHier").
// Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "shell/I_FournisseurLogStatistiques.h"

class TListeFournisseurLogStatistiques : public TObjetInterfacable, public IListeFournisseurLogStatistiques {
  MK_CLASSE(TListeFournisseurLogStatistiques);

 public:
  // ASousRepertoire: the folder under the order's folder where the copies
  // go ("ServeurHttp"). Counts its references.
  explicit TListeFournisseurLogStatistiques(const Chaine& ASousRepertoire);

  void Ajouter(const IPtr<IFournisseurLogStatistiques>& AFournisseur) override;
  void Retirer(const IPtr<IFournisseurLogStatistiques>& AFournisseur) override;
  int32_t Nombre() override { return static_cast<int32_t>(FFournisseurs.size()); }
  IPtr<IFournisseurLogStatistiques> Element(int32_t ANumero) override;
  // For each provider whose file of yesterday exists: copies it, replacing
  // an earlier copy, into <ARepertoire>/<sub-folder>/<name>/; the folder is
  // made when missing.
  void TransfererLogHier(const Chaine& ARepertoire) override;

  // The folder the orders' folders must lie under (empty: the setting, or
  // its default).
  void SetRacineTransferts(const Chaine& ARacine) { FRacineTransferts = ARacine; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::vector<IPtr<IFournisseurLogStatistiques>> FFournisseurs;
  Chaine FSousRepertoire;
  Chaine FRacineTransferts;
};
