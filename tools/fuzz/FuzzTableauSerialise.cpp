// The serialised arrays (TCustomArray::Deserialiser): the settings, the
// comparison parameter (an object of any class the stream names) and the
// elements of arrays of cardinals, numbers, strings and objects. The first
// input byte chooses the array class and, when the array is read as an
// object, the reading form.
#include <cstdint>
#include <memory>

#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/ArrayOfString.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/FormatsSerialisation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "storage/common/ArrayOfObject.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzTableauSerialise {

enum ModeTS : uint8_t { mtsCardinaux, mtsNumeros, mtsTextes, mtsObjets, mtsObjetLu, mtsNombre };

std::unique_ptr<TCustomArray> Tableau(uint8_t AMode) {
  switch (AMode) {
    case mtsCardinaux:
      return std::make_unique<TArrayOfCardinal>(0, 100);
    case mtsNumeros:
      return std::make_unique<TArrayOfNumero>(0, 100);
    case mtsTextes:
      return std::make_unique<TArrayOfString>(0, 100);
    default:
      return std::make_unique<TArrayOfObject>(0, 100);
  }
}

void Graine(const std::string& ANom, uint8_t AMode, TCustomArray& ATableau) {
  TBytesStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  if (AMode == mtsObjetLu)
    formateur.WriteObject(static_cast<TObject*>(&ATableau), TFSComplet::Classe());
  else
    ATableau.Serialiser(&formateur, TFSComplet::Classe());
  std::vector<uint8_t> graine{AMode};
  const std::vector<uint8_t> octets = flux.Bytes();
  graine.insert(graine.end(), octets.begin(), octets.end());
  Fuzz::EcrireGraine(ANom, graine);
}

}  // namespace FuzzTableauSerialise

namespace FuzzTableauSerialise {

void InitialiserCible() {}

void EcrireGraines() {
  TArrayOfCardinal cardinaux(0, 100);
  for (uint32_t v : {9u, 3u, 3u, 70000u}) cardinaux.Ajouter(v);
  cardinaux.Trier(1, nullptr);
  Graine("cardinaux", mtsCardinaux, cardinaux);
  Graine("cardinaux-objet", mtsObjetLu, cardinaux);
  TArrayOfNumero numeros(0, 100);
  for (uint32_t v : {1u, 2u, 40u}) numeros.Ajouter(v);
  Graine("numeros", mtsNumeros, numeros);
  Graine("numeros-objet", mtsObjetLu, numeros);
  TArrayOfString textes(0, 100);
  for (const char16_t* v : {u"un", u"deux", u"école"}) textes.Ajouter(v);
  Graine("textes", mtsTextes, textes);
  Graine("textes-objet", mtsObjetLu, textes);
  // An array of objects holding arrays: the elements are objects named by
  // their class.
  TArrayOfObject objets(0, 100);
  objets.SetLibererElements(true);
  auto* premier = new TArrayOfCardinal(0, 100);
  premier->Ajouter(5);
  objets.Ajouter(premier);
  auto* second = new TArrayOfString(0, 100);
  second->Ajouter(u"x");
  objets.Ajouter(second);
  Graine("objets", mtsObjets, objets);
  Graine("objets-objet", mtsObjetLu, objets);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t mode = AOctets[0] % mtsNombre;
  TBytesStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  // A short stream, a negative count or one larger than what is left is
  // EReadError; the comparison parameter or an element naming an unknown
  // class is the plain meta-information error; an enumeration or set out of
  // range ERangeError; an element that is an article command, read without
  // the stored table its article belongs to, EExceptionDeserialisationArticle
  // ("Article sérialisé sans table stockée").
  const std::initializer_list<TClass> erreurs = {EReadError::StaticClass(), ERangeError::StaticClass(),
                                                 Exception::StaticClass(),
                                                 EExceptionDeserialisationArticle::StaticClass()};
  if (mode == mtsObjetLu) {
    Fuzz::Tolerer(erreurs, [&] { std::unique_ptr<TObject> objet(formateur.ReadObject(TFSComplet::Classe())); });
    return 0;
  }
  std::unique_ptr<TCustomArray> tableau = Tableau(mode);
  Fuzz::Tolerer(erreurs, [&] { tableau->Deserialiser(&formateur, TFSComplet::Classe()); });
  // The stream says whether the array frees its objects; the reader that
  // asked for them owns what the array does not.
  if (mode == mtsObjets) tableau->SetLibererElements(true);
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"tableau_serialise", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzTableauSerialise
