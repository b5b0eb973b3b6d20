#pragma once
// TNetParametresBaseTarvik: the stored group of one parameter block of a
// school base. A group is a short tagged sequence of values (tag, values,
// canaries between the parts) written into and read from a binary
// formatter; each theme's group derives from this class, gives its fixed tag
// and block, and overrides Lire and Ecrire.
//
// The class keeps the base object as the school base object (refusing any
// other), answers the version questions the older layouts need, and
// replaces the old tags of grades-product bases before the tag check.
// Owned by the "PARAMBASE" datum of its base; main thread only.
#include <cstdint>
#include <initializer_list>

#include "datacore/NetParametresBase.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"

class TBaseXiTrv;

class TNetParametresBaseTarvik : public TNetParametresBase {
  MK_CLASSE(TNetParametresBaseTarvik);

 public:
  // ANetBase must hold a school base object (TBaseXiTrv): any other raises
  // EInvalidCast before the group attaches itself to its block.
  TNetParametresBaseTarvik(TNetBase* ANetBase, TParametresBase* AParametres, const Chaine& ANom);

  // The tag check: reads a text, replaces the old tags of grades-product
  // bases ("TPS" below 12, "LIBH", "CFG" and "IDN" below 20.0.0.0), then
  // compares it with the group's tag ignoring case; a different tag raises
  // EExceptionLectureFichier "Nom de paramètres de base incorrect
  // (décalage ?)".
  void Lire(IFormatter* AFormatter) override;

  TBaseXiTrv* GetBaseXiTrv() const { return FBaseXiTrv; }

  // The base's product kind (PMK_NONASSIGNE without a net base).
  TypeProduitMorvaneKelsa Produit() const;
  // The base's data version is lower than AMajeur (its first number).
  bool VersionAvant(uint8_t AMajeur) const;
  // The base's data version is lower than ANumeros, all numbers compared.
  bool VersionInferieureA(std::initializer_list<uint8_t> ANumeros) const;
  // The base's data version cut to three numbers is lower than ANumeros.
  bool VersionTroisInferieureA(std::initializer_list<uint8_t> ANumeros) const;
  // The base is a teacher's offline grade-book base (it supports
  // INetBaseTessarin).
  bool EstBaseTessarin() const;
  // The group of tag ATag in the base's "PARAMBASE" datum, nil when there is
  // none: older layouts hand some values to other groups.
  TNetParametresBase* GroupeDeLaBase(const Chaine& ATag) const;

  // Reading and writing of the value letters of the stored layouts; every
  // transfer that fails raises (EReadError / EWriteError).
  static Boolean LireB(IFormatter* AFormatter);
  static uint8_t LireOctet(IFormatter* AFormatter);
  static uint16_t LireW(IFormatter* AFormatter);
  static uint32_t LireC(IFormatter* AFormatter);
  static int32_t LireI(IFormatter* AFormatter);
  static double LireF(IFormatter* AFormatter);
  static TDateTime LireD(IFormatter* AFormatter);
  static uint64_t LireQ(IFormatter* AFormatter);
  static Chaine LireT(IFormatter* AFormatter);
  static void LireR(IFormatter* AFormatter, void* ABuffer, int32_t ATaille);
  static void EcrireB(IFormatter* AFormatter, Boolean AValeur);
  static void EcrireOctet(IFormatter* AFormatter, uint8_t AValeur);
  static void EcrireW(IFormatter* AFormatter, uint16_t AValeur);
  static void EcrireC(IFormatter* AFormatter, uint32_t AValeur);
  static void EcrireI(IFormatter* AFormatter, int32_t AValeur);
  static void EcrireF(IFormatter* AFormatter, double AValeur);
  static void EcrireD(IFormatter* AFormatter, TDateTime AValeur);
  static void EcrireQ(IFormatter* AFormatter, uint64_t AValeur);
  static void EcrireT(IFormatter* AFormatter, ChaineVue AValeur);
  static void EcrireR(IFormatter* AFormatter, const void* ABuffer, int32_t ATaille);
  // Before a reader sizes anything by a count it has read: EReadError
  // "Erreur de lecture du flux" when the formatter's stream holds fewer than
  // AOctets bytes past its position (nothing is checked without a stream).
  static void VerifierOctetsRestants(IFormatter* AFormatter, uint64_t AOctets);

 protected:
  // The tag check without reading: compares an already read tag.
  void VerifierTag(Chaine ATag);

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
};
