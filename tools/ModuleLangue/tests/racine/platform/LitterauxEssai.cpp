#include "LitterauxEssai.h"

namespace LitterauxEssai {

// const TResourceString rsEssaiCommentee{"essai.Commentee", u"jamais lue"};
/* const TResourceString rsEssaiCommentee2{"essai.Commentee2", u"jamais lue"}; */
const TResourceString rsEssaiAccents{"essai.Accents", u"Élève, clôturée, à côté, œuvre, « guillemets »"};
const TResourceString rsEssaiGuillemets{"essai.Guillemets", u"Le \"mot\" l'a, d\\'un \\\"autre\\\" %s\\%s"};
const TResourceString rsEssaiFinsDeLigne{"essai.FinsDeLigne", u"CR LF\r\nLF seul\nCR seul\rTAB\tfin\r\n"};
const TResourceString rsEssaiConcatenation{"essai.Concatenation",
                                           u"début, "  // a comment between two pieces
                                           u"milieu /* pas un commentaire */, "
                                           /* another comment */ u"fin // pas un commentaire"};
const TResourceString rsEssaiOctalHexa{"essai.OctalHexa", u"\101\102\7 \x41\x7e \0101 \?"};
const TResourceString rsEssaiUnicode{"essai.Unicode", u"apostrophe\u2019 \U0001F600 euro \u20AC"};
const TResourceString rsEssaiBalises{"essai.Balises", u"<b>a & b</b> &amp; &#233; </chaine> \">"};
const TResourceString rsEssaiBrut{"essai.Brut", uR"x(brut \n "entre" )" sans échappement)x"};
const TResourceString rsEssaiVide{"essai.Vide", u""};
const TResourceString rsEssaiCleEchappee{"essai.Cle\"<&>", u"clé avec \"<&>"};
const TResourceString rsEssaiNumerote{"essai.Numerote", u"numéroté", 12345};
// The locale entry every module holds; the generator gives it the French value.
[[maybe_unused]] const TResourceString rsEssaiLocale{"ChangementDeLangue_RS_LocaleModuleDeRessources", u"", 65535};

const TResourceString* const kEntrees[] = {&rsEssaiAccents,   &rsEssaiGuillemets, &rsEssaiFinsDeLigne,
                                           &rsEssaiConcatenation, &rsEssaiOctalHexa, &rsEssaiUnicode,
                                           &rsEssaiBalises,   &rsEssaiBrut,       &rsEssaiVide,
                                           &rsEssaiCleEchappee, &rsEssaiNumerote};
const size_t kNombreEntrees = sizeof(kEntrees) / sizeof(kEntrees[0]);

}  // namespace LitterauxEssai
