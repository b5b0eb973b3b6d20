#include "http/fichiersinternet/ParseurCodeJs.h"

#include <vector>

#include "platform/Encodage.h"
#include "platform/Flux.h"

MK_DEFINIR_CLASSE(TContexteParseurJs, TObject, nullptr)
MK_DEFINIR_CLASSE(TSmartBufferJs, TMKStringList, nullptr)
MK_DEFINIR_CLASSE(TParseurCodeJs, TObject, nullptr)

namespace {

// Stands for a position past the end of the line.
constexpr Char kHorsLigneJs = u'\n';

enum class TypeModeTokenJs : uint8_t { Aucun, Chaine, Commentaire, Expression };

bool EstBlancJs(Char C) { return C == u'\t' || C == u'\n' || C == u'\r' || C == u' '; }
bool EstGuillemetJs(Char C) { return C == u'"' || C == u'\''; }
bool EstChiffreJs(Char C) { return C >= u'0' && C <= u'9'; }
bool EstChiffreHexaJs(Char C) {
  return EstChiffreJs(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
}
// Upper-case accented letters and "$" are not letters here: they are read
// as symbols.
bool EstLettreJs(Char C) {
  if ((C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_') return true;
  static constexpr ChaineVue kAccentuees = u"àâäæçèéêëìîïòôöùûüœ";
  return kAccentuees.find(C) != ChaineVue::npos;
}

bool EstPaireOperateurJs(Char C, Char C1) {
  static constexpr const char16_t* kPaires[] = {u"+=", u"-=", u"*=", u"/=", u"%=", u"++", u"--", u"==",
                                                u"!=", u"<=", u">=", u"||", u"&&", u"<<", u">>"};
  for (const char16_t* paire : kPaires)
    if (paire[0] == C && paire[1] == C1) return true;
  return false;
}

}  // namespace

void TContexteParseurJs::Copier(TContexteParseurJs& ADestination) const {
  ADestination.FNomFichier = FNomFichier;
  ADestination.FToken = FToken;
  ADestination.FChaineCherchee = FChaineCherchee;
  ADestination.FGenreToken = FGenreToken;
  ADestination.FLigne = FLigne;
  ADestination.FColonne = FColonne;
}

void TSmartBufferJs::Changer() {
  FModifie = true;
  FParseur->FLastLigne = -1;
  FParseur->FBufferCount = Count();
}

void TSmartBufferJs::DefinirTexte(ChaineVue ATexte) {
  SetText(ATexte);
  Changer();
}

void TSmartBufferJs::ChargerFlux(TStream& AFlux) {
  AFlux.SetPosition(0);
  std::vector<uint8_t> octets(static_cast<size_t>(AFlux.GetSize()));
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  const std::vector<uint8_t> debut(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(
                                                                         std::min<size_t>(octets.size(), 10)));
  TEncoding* encodage = nullptr;
  const int32_t marque = TEncoding::GetBufferEncoding(debut, encodage, TEncoding::Default());
  FEncodageOrigine = encodage;
  SetText(encodage->GetString(octets.data() + marque, octets.size() - static_cast<size_t>(marque)));
  Changer();
}

void TSmartBufferJs::ChargerFichier(const Chaine& ANomFichier) {
  TFileStream flux(ANomFichier, TFileStream::fmOpenRead);
  ChargerFlux(flux);
}

void TSmartBufferJs::Vider() {
  Clear();
  Changer();
}

TParseurCodeJs::TParseurCodeJs() : FContexte(std::make_unique<TContexteParseurJs>()) {}

TParseurCodeJs::~TParseurCodeJs() = default;

TSmartBufferJs& TParseurCodeJs::BufferCree() {
  if (!FBuffer) FBuffer = std::make_unique<TSmartBufferJs>(this);
  return *FBuffer;
}

void TParseurCodeJs::SetChaine(ChaineVue ATexte) {
  FContexte->FNomFichier = u"ENCHAINE";
  TSmartBufferJs& buffer = BufferCree();
  buffer.Vider();
  buffer.DefinirTexte(ATexte);
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
}

void TParseurCodeJs::SetFichier(const Chaine& ANomFichier, TStream* AFlux) {
  FContexte->FNomFichier = ANomFichier;
  TSmartBufferJs& buffer = BufferCree();
  if (AFlux)
    buffer.ChargerFlux(*AFlux);
  else
    buffer.ChargerFichier(ANomFichier);
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
}

TEncoding* TParseurCodeJs::EncodageOrigine() const { return FBuffer ? FBuffer->EncodageOrigine() : nullptr; }

bool TParseurCodeJs::AllerAuDebut() {
  if (!FBuffer) return false;
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
  return Avancer();
}

bool TParseurCodeJs::ChargerLigne() {
  if (FContexte->FLigne < 0 || FContexte->FLigne >= FBufferCount || !FBuffer) return false;
  if (FLastLigne != FContexte->FLigne) {
    FBufferLigne = FBuffer->Strings(FContexte->FLigne);
    FLengthBufferLigne = static_cast<int32_t>(FBufferLigne.size());
    FLastLigne = FContexte->FLigne;
  }
  return true;
}

bool TParseurCodeJs::Avancer() {
  TContexteParseurJs& ctx = *FContexte;
  const Chaine tokenPrecedent = ctx.FToken;
  const TypeGenreTokenJs genrePrecedent = ctx.FGenreToken;
  ctx.FGenreToken = FIN;
  ctx.FToken.clear();
  FPreToken.clear();
  FNbPreLignes = 0;
  TypeModeTokenJs mode = TypeModeTokenJs::Aucun;
  Char guillemet = 0;
  if (!ChargerLigne()) return false;

  auto car = [this](int32_t AColonne) -> Char {
    return AColonne >= 1 && AColonne <= FLengthBufferLigne ? FBufferLigne[static_cast<size_t>(AColonne - 1)]
                                                            : kHorsLigneJs;
  };

  while (ctx.FGenreToken == FIN) {
    int32_t& col = ctx.FColonne;
    if (col > FLengthBufferLigne) {
      if (mode == TypeModeTokenJs::Aucun && (!FPreToken.empty() || FNbPreLignes > 0)) {
        ctx.FGenreToken = VIDE;
        break;
      }
      ++ctx.FLigne;
      col = 1;
      if (mode != TypeModeTokenJs::Aucun)
        ctx.FToken += u"\r\n";
      else
        ++FNbPreLignes;
      if (!ChargerLigne()) return false;
      continue;
    }
    const Char c = car(col);
    const Char c1 = car(col + 1);
    const Char c2 = car(col + 2);
    switch (mode) {
      case TypeModeTokenJs::Chaine:
        ctx.FToken += c;
        // A quote escaped by a backslash (itself not escaped) does not end
        // the string.
        if (c == u'\\' && car(col - 1) != u'\\' && EstGuillemetJs(c1)) {
          ctx.FToken += c1;
          col += 2;
        } else {
          ++col;
          if (c == guillemet) ctx.FGenreToken = CHAINE;
        }
        continue;
      case TypeModeTokenJs::Commentaire:
        if (c == u'*' && ctx.FToken.size() >= 2 && c1 == u'/') {
          ctx.FToken += u"*/";
          col += 2;
          ctx.FGenreToken = COMMENTAIRE;
        } else {
          ctx.FToken += c;
          ++col;
        }
        continue;
      case TypeModeTokenJs::Expression:
        ctx.FToken += c;
        if (c1 == u'/' && c != u'\\') {
          ctx.FToken += u'/';
          col += 2;
          ctx.FGenreToken = EXPREG;
        } else {
          ++col;
        }
        continue;
      case TypeModeTokenJs::Aucun:
        break;
    }

    if (EstBlancJs(c)) {
      FPreToken += c;
      ++col;
    } else if (EstGuillemetJs(c)) {
      ctx.FToken = Chaine(1, c);
      guillemet = c;
      mode = TypeModeTokenJs::Chaine;
      ++col;
    } else if (c == u'/' && c1 == u'/') {
      ctx.FToken = FBufferLigne.substr(static_cast<size_t>(col - 1));
      ctx.FGenreToken = COMMENTAIRE;
      col = FLengthBufferLigne + 1;
    } else if (c == u'/' && c1 == u'*') {
      ctx.FToken = u"/";
      mode = TypeModeTokenJs::Commentaire;
      ++col;
    } else if (c == u'/' && c1 != u'=' && genrePrecedent == SYMBOLE &&
               (tokenPrecedent == u"=" || tokenPrecedent == u"(")) {
      ctx.FToken = u"/";
      mode = TypeModeTokenJs::Expression;
      ++col;
    } else if (EstLettreJs(c)) {
      int32_t fin = col;
      while (fin <= FLengthBufferLigne && (EstLettreJs(car(fin)) || EstChiffreJs(car(fin)))) ++fin;
      ctx.FToken = FBufferLigne.substr(static_cast<size_t>(col - 1), static_cast<size_t>(fin - col));
      ctx.FGenreToken = IDENT;
      col = fin;
    } else if (EstChiffreJs(c)) {
      int32_t fin = col;
      bool hexa = false;
      if (c == u'0' && c1 == u'x') {
        hexa = true;
        fin += 2;
      }
      auto accepte = [&](Char ACar) { return EstChiffreJs(ACar) || ACar == u'.' || (hexa && EstChiffreHexaJs(ACar)); };
      while (fin <= FLengthBufferLigne && accepte(car(fin)) && !(car(fin) == u'.' && car(fin + 1) == u'.')) ++fin;
      if (fin <= FLengthBufferLigne && (car(fin) == u'E' || car(fin) == u'e')) {
        ++fin;
        const Char suivant = car(fin);
        if (fin <= FLengthBufferLigne && (EstChiffreJs(suivant) || suivant == u'+' || suivant == u'-')) {
          ++fin;
          while (fin <= FLengthBufferLigne && accepte(car(fin)) && !(car(fin) == u'.' && car(fin + 1) == u'.'))
            ++fin;
        }
      }
      ctx.FToken = FBufferLigne.substr(static_cast<size_t>(col - 1), static_cast<size_t>(fin - col));
      ctx.FGenreToken = NOMBRE;
      col = fin;
    } else if ((c == u'!' && c1 == u'=' && c2 == u'=') || (c == u'=' && c1 == u'=' && c2 == u'=') ||
               (c == u'>' && c1 == u'>' && c2 == u'>')) {
      ctx.FToken = FBufferLigne.substr(static_cast<size_t>(col - 1), 3);
      ctx.FGenreToken = OPERATEURMUL;
      col += 3;
    } else if (EstPaireOperateurJs(c, c1)) {
      ctx.FToken = FBufferLigne.substr(static_cast<size_t>(col - 1), 2);
      ctx.FGenreToken = OPERATEURMUL;
      col += 2;
    } else {
      ctx.FToken = Chaine(1, c);
      ctx.FGenreToken = SYMBOLE;
      ++col;
    }
  }
  return ctx.FGenreToken != FIN;
}

bool TParseurCodeJs::EstPremierDeLigne() const {
  return static_cast<int32_t>(FContexte->FToken.size() + FPreToken.size()) >= FContexte->FColonne - 1;
}

TContexteParseurJs* TParseurCodeJs::ContexteCourant() const { return new TContexteParseurJs(); }

void TParseurCodeJs::SauverContexte(TContexteParseurJs& AContexte) const { FContexte->Copier(AContexte); }

void TParseurCodeJs::RestaurerContexte(const TContexteParseurJs& AContexte) {
  if (AContexte.FNomFichier != FContexte->FNomFichier) SetNomFichier(AContexte.FNomFichier);
  AContexte.Copier(*FContexte);
}
