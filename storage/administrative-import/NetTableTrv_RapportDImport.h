#pragma once
// The instanciator of the import reports in the school base; the stored
// form itself is shared by every product (storage/administrative-import/NetTableCP_RapportDImport.h).
// Main thread only.

class TNetBase;
class TNetXi;

class TInstanciateurRapportDImport {
 public:
  // RAPPORTDIMPORT (".RAI"), one class for every version, stored from
  // 20.0.0.0 in the integrated base, the timetable and the grades products,
  // from 10.0.0.0 in the planning product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
