#pragma once
// The stored group "TESSARIN" of a base that comes from a teacher's grade
// book: the counters of idents of the grade-book base of origin and the
// deleted articles still to report, then the block's flag and date. Written
// last in the parameter file; the tag exists from 12.0.0.0. Bases below 11
// keep two raw blocks of 154 Cardinals, the second of which gives ten
// counters. Created by the grade-book base; main thread only.
#include <memory>

#include "storage/settings/NetParametresBaseTrv.h"

class TParametresTessarin;
class TNetArticlesSupprimes;

class TNetParametresTessarin : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresTessarin);

 public:
  TNetParametresTessarin(TNetBase* ANetBase, TParametresTessarin* AParametres);
  ~TNetParametresTessarin() override;

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // The second raw block of grade-book bases below 11 (616 bytes): ten of
  // its Cardinals set the counters of their tables. Also serves the old
  // grade-book parameter files.
  void AppliquerBlocBrut(const uint8_t* ABloc);

  // Once the whole base is read: the kept articles become the block's
  // in-memory copies again.
  void ReconstruireArticlesSupprimes();

  TNetArticlesSupprimes* GetArticlesSupprimes() const { return FArticlesSupprimes.get(); }

 private:
  bool AvecTag() const;

  TParametresTessarin* FBloc;  // not owned
  std::unique_ptr<TNetArticlesSupprimes> FArticlesSupprimes;
};
