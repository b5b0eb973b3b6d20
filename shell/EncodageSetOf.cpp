#include "shell/EncodageSetOf.h"

#include "platform/Chaines.h"
#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(TEncodageSetOf, TObject, nullptr)

namespace {

bool LireNombre(const Chaine& ATexte, int32_t& ANombre) {
  int64_t valeur = 0;
  if (!TryStrToInt64(Trim(ATexte), valeur)) return false;
  ANombre = static_cast<int32_t>(static_cast<uint64_t>(valeur) % 256u);
  return true;
}

}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(Chaine& ATexte, const TypeByteSet& ASet) {
  ATexte = u"[";
  bool premier = true;
  int32_t membre = 0;
  while (membre <= 255) {
    if (!ASet.Contient(static_cast<uint8_t>(membre))) {
      ++membre;
      continue;
    }
    int32_t fin = membre;
    while (fin < 255 && ASet.Contient(static_cast<uint8_t>(fin + 1))) ++fin;
    if (!premier) ATexte += u",";
    premier = false;
    ATexte += IntToStr(membre);
    if (fin > membre) ATexte += u".." + IntToStr(fin);
    membre = fin + 1;
  }
  ATexte += u"]";
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const Chaine& ATexte, TypeByteSet& ASet) {
  ASet = TypeByteSet();
  const Chaine texte = Trim(ATexte);
  if (texte.size() < 2 || texte.front() != u'[' || texte.back() != u']') return false;
  Chaine reste = texte.substr(1, texte.size() - 2);
  for (;;) {
    reste = Trim(reste);
    if (reste.empty()) break;
    const size_t virgule = reste.find(u',');
    const Chaine element = virgule == Chaine::npos ? reste : reste.substr(0, virgule);
    reste = virgule == Chaine::npos ? Chaine() : reste.substr(virgule + 1);
    const size_t points = element.find(u"..");
    int32_t debut = 0;
    int32_t fin = 0;
    if (points == Chaine::npos) {
      if (!LireNombre(element, debut)) return false;
      ASet.Inclure(static_cast<uint8_t>(debut));
      continue;
    }
    const Chaine second = element.substr(points + 2);
    if (second.find(u"..") != Chaine::npos || !LireNombre(element.substr(0, points), debut) || !LireNombre(second, fin))
      return false;
    for (int32_t m = debut; m <= fin; ++m) ASet.Inclure(static_cast<uint8_t>(m));
  }
  return true;
}
