#pragma once
// The pupils' telephones of old grades bases are no longer read: the
// instanciator of their table registers nothing, so their stored data is
// skipped with the file. Main thread only.

class TNetBase;
class TNetXi;

class TInstanciateurTelephoneEleveVlmAvantTarvik {
 public:
  // Always nil, whatever the base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
