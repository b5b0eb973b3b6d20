#include "foundation/FluxTexte.h"

#include <vector>

#include "foundation/EntitesSgml.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TFichierTexte, TFileStream, nullptr)
MK_DEFINIR_CLASSE(TFluxMemoireTexte, TMemoryStream, nullptr)
MK_DEFINIR_CLASSE(TRessourceTexte, TResourceStream, nullptr)

namespace FluxTexte {

const ChaineVue kFinsDeLigne[3] = {u"\r\n", u"\n", u"\r"};

int32_t LireContenu(TStream& AFlux, Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
  AFlux.Seek(0, TSeekOrigin::soBeginning);
  const int64_t taille = AFlux.GetSize();
  AContenu.clear();
  AEncodageEffectif = AEncodageParDefaut != nullptr ? AEncodageParDefaut : TEncoding::Default();
  if (taille <= 0) return 0;
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(taille));
  const int32_t marque = TEncoding::GetBufferEncoding(octets, AEncodageEffectif, AEncodageParDefaut);
  AContenu = AEncodageEffectif->GetString(octets.data() + marque, octets.size() - static_cast<size_t>(marque));
  return static_cast<int32_t>(taille);
}

int32_t EcrireContenu(TStream& AFlux, const Chaine& AContenu, const TEncoding* AEncodage) {
  AFlux.SetSize(0);
  AFlux.Seek(0, TSeekOrigin::soBeginning);
  if (AContenu.empty()) return 0;
  if (AEncodage == nullptr) AEncodage = TEncoding::Default();
  const std::vector<uint8_t> marque = AEncodage->GetPreamble();
  const std::vector<uint8_t> octets = AEncodage->GetBytes(AContenu);
  if (!marque.empty()) AFlux.WriteBuffer(marque.data(), static_cast<int32_t>(marque.size()));
  if (!octets.empty()) AFlux.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return static_cast<int32_t>(marque.size() + octets.size());
}

Chaine EncoderEntites(const Chaine& ATexte, const TEncoding* AEncodage, const TEntitesSgml& AEntites) {
  Chaine texte = ATexte;
  for (;;) {
    const Chaine retour = AEncodage->GetString(AEncodage->GetBytes(texte));
    if (retour == texte) return texte;
    size_t difference = 0;
    while (difference < texte.size() && difference < retour.size() && texte[difference] == retour[difference]) {
      ++difference;
    }
    if (difference >= texte.size()) return texte;
    const Char caractere = texte[difference];
    // Entities are ASCII: an encoding that loses ASCII cannot be helped, and
    // replacing "&" by "&amp;" would never end.
    if (caractere < 0x80) return texte;
    texte = StringReplace(texte, ChaineVue(&caractere, 1), AEntites.EntiteDuCaractere(caractere), true, false);
  }
}

Chaine EchapperHtml(const Chaine& ATexte, bool AAvecGuillemets) {
  Chaine resultat = StringReplace(ATexte, u"&", u"&amp;", true, false);
  resultat = StringReplace(resultat, u"<", u"&lt;", true, false);
  resultat = StringReplace(resultat, u">", u"&gt;", true, false);
  if (AAvecGuillemets) resultat = StringReplace(resultat, u"\"", u"&quot;", true, false);
  return resultat;
}

Chaine DecoderEntites(const Chaine& ATexte, const TEntitesSgml& AEntites, bool AGarderAscii) {
  const Chaine numerique = AEntites.RemplacerNomsEntitesParCodes(ATexte);
  Chaine resultat;
  bool gardee = false;
  size_t position = 0;
  while (position < numerique.size()) {
    const size_t esperluette = numerique.find(u"&#", position);
    if (esperluette == Chaine::npos) break;
    // The entities are all numeric and checked by now.
    const size_t fin = numerique.find(u';', esperluette);
    uint32_t code = 0;
    for (size_t i = esperluette + 2; i < fin; ++i) code = code * 10 + (numerique[i] - u'0');
    resultat.append(numerique, position, esperluette - position);
    if (AGarderAscii && code < 128) {
      resultat.append(numerique, esperluette, fin - esperluette + 1);
      gardee = true;
    } else {
      resultat += static_cast<Char>(code);
    }
    position = fin + 1;
  }
  resultat.append(numerique, position, Chaine::npos);
  return gardee ? AEntites.RemplacerCodesEntitesParNoms(resultat) : resultat;
}

Chaine FinsDeLigneEnBr(const Chaine& ATexte) { return StringReplace(ATexte, u"\r\n", u"<br>\r\n", true, false); }

Chaine AjusterFinsDeLigne(const Chaine& ATexte, int32_t AMode) {
  if (AMode < FDL_CRLF || AMode > FDL_CR) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  const ChaineVue fin = kFinsDeLigne[AMode];
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (c == u'\r') {
      if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
      resultat += fin;
    } else if (c == u'\n') {
      resultat += fin;
    } else {
      resultat += c;
    }
  }
  return resultat;
}

}  // namespace FluxTexte

int32_t TFichierTexte::LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut) {
  TEncoding* effectif = nullptr;
  return FluxTexte::LireContenu(*this, AContenu, AEncodageParDefaut, effectif);
}

int32_t TFichierTexte::LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
  return FluxTexte::LireContenu(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

int32_t TFichierTexte::EcrireContenu(const Chaine& AContenu, const TEncoding* AEncodage) {
  return FluxTexte::EcrireContenu(*this, AContenu, AEncodage);
}

int32_t TFluxMemoireTexte::LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut) {
  TEncoding* effectif = nullptr;
  return FluxTexte::LireContenu(*this, AContenu, AEncodageParDefaut, effectif);
}

int32_t TFluxMemoireTexte::LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
  return FluxTexte::LireContenu(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

int32_t TFluxMemoireTexte::EcrireContenu(const Chaine& AContenu, const TEncoding* AEncodage) {
  return FluxTexte::EcrireContenu(*this, AContenu, AEncodage);
}

int32_t TRessourceTexte::LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut) {
  TEncoding* effectif = nullptr;
  return FluxTexte::LireContenu(*this, AContenu, AEncodageParDefaut, effectif);
}

int32_t TRessourceTexte::LireContenu(Chaine& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif) {
  return FluxTexte::LireContenu(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
