#include "platform/ImageJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "platform/Texte.h"

MK_DEFINIR_CLASSE(EImageJpeg, Exception, nullptr)

namespace {

// ---- the C-level side: libjpeg and nothing with a destructor
//
// libjpeg reports a fatal error by calling error_exit, which must not
// return. Ours jumps back to the setjmp of the entry point below that
// started the work; between the two lie only libjpeg's C frames and the
// callbacks of this section, none of which owns anything a jump would leak
// (libjpeg's own memory goes with jpeg_destroy). Every local of those entry
// points is trivial, and what they fill after setjmp lives in the caller's
// state, not in their own frame.

struct TErreurJpeg {
  jpeg_error_mgr Mgr;  // first: libjpeg hands back a pointer to it
  jmp_buf Retour;
  char Message[JMSG_LENGTH_MAX];
};

// Every warning that means the image's coded data are missing or corrupt
// ends the decoding: the image was not decoded whole. The others (stray
// bytes before a marker, an unknown revision) are passed over as libjpeg
// passes over them.
bool AvertissementFatal(int ACode) {
  return ACode == JWRN_JPEG_EOF || ACode == JWRN_HIT_MARKER || ACode == JWRN_HUFF_BAD_CODE ||
         ACode == JWRN_ARITH_BAD_CODE || ACode == JWRN_MUST_RESYNC;
}

void SortieErreurJpeg(j_common_ptr AInfos) {
  auto* erreur = reinterpret_cast<TErreurJpeg*>(AInfos->err);
  (*AInfos->err->format_message)(AInfos, erreur->Message);
  std::longjmp(erreur->Retour, 1);
}

void MessageJpeg(j_common_ptr AInfos, int ANiveau) {
  if (ANiveau < 0) {
    if (AvertissementFatal(AInfos->err->msg_code)) SortieErreurJpeg(AInfos);
    ++AInfos->err->num_warnings;
  }
  // Trace messages (ANiveau >= 0) are not wanted: nothing is written to
  // the standard error.
}

void InitialiserErreurJpeg(TErreurJpeg& AErreur) {
  jpeg_std_error(&AErreur.Mgr);
  AErreur.Mgr.error_exit = SortieErreurJpeg;
  AErreur.Mgr.emit_message = MessageJpeg;
  AErreur.Message[0] = '\0';
}

// A progressive image may split its data over as many scans as it likes,
// each of which makes the decoder pass over the whole image again.
struct TProgressionJpeg {
  jpeg_progress_mgr Mgr;  // first: libjpeg hands back a pointer to it
  j_decompress_ptr Infos;
};

void SuivreProgressionJpeg(j_common_ptr AInfos) {
  auto* progression = reinterpret_cast<TProgressionJpeg*>(AInfos->progress);
  if (progression->Infos->input_scan_number > cScansMaxImageJpeg) {
    std::longjmp(reinterpret_cast<TErreurJpeg*>(AInfos->err)->Retour, 2);
  }
}

enum class TIssueJpeg { Decodee, ErreurJpeg, TropDeScans, TropGrande, TropDeMemoire };

struct TDecodageJpeg {
  const unsigned char* Octets;
  unsigned long Taille;
  TErreurJpeg Erreur;
  TProgressionJpeg Progression;
  jpeg_decompress_struct Infos;
  TInfosImageJpeg Resultat;
};

TIssueJpeg DecoderJpegC(TDecodageJpeg* AEtat) {
  j_decompress_ptr infos = &AEtat->Infos;
  InitialiserErreurJpeg(AEtat->Erreur);
  infos->err = &AEtat->Erreur.Mgr;
  const int saut = setjmp(AEtat->Erreur.Retour);
  if (saut != 0) {
    // Past the memory cap libjpeg would spill to a backing store, which it
    // has not: that, or memory refused outright, is the cap's refusal.
    const int code = AEtat->Erreur.Mgr.msg_code;
    const bool memoire = code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY;
    jpeg_destroy_decompress(infos);
    if (saut == 2) return TIssueJpeg::TropDeScans;
    return memoire ? TIssueJpeg::TropDeMemoire : TIssueJpeg::ErreurJpeg;
  }
  jpeg_create_decompress(infos);
  infos->mem->max_memory_to_use = cMemoireMaxImageJpeg;
  AEtat->Progression.Mgr.progress_monitor = SuivreProgressionJpeg;
  AEtat->Progression.Infos = infos;
  infos->progress = &AEtat->Progression.Mgr;
  jpeg_mem_src(infos, AEtat->Octets, AEtat->Taille);
  jpeg_read_header(infos, TRUE);
  const JDIMENSION largeur = infos->image_width;
  const JDIMENSION hauteur = infos->image_height;
  AEtat->Resultat.Largeur = static_cast<int32_t>(largeur > 0x7FFFFFFF ? 0x7FFFFFFF : largeur);
  AEtat->Resultat.Hauteur = static_cast<int32_t>(hauteur > 0x7FFFFFFF ? 0x7FFFFFFF : hauteur);
  if (largeur > static_cast<JDIMENSION>(cCoteMaxImageJpeg) || hauteur > static_cast<JDIMENSION>(cCoteMaxImageJpeg) ||
      static_cast<int64_t>(largeur) * hauteur > cPixelsMaxImageJpeg) {
    jpeg_destroy_decompress(infos);
    return TIssueJpeg::TropGrande;
  }
  // Only the check matters, not the look of the pixels.
  infos->dct_method = JDCT_ISLOW;
  infos->do_fancy_upsampling = FALSE;
  jpeg_start_decompress(infos);
  AEtat->Resultat.Composantes = infos->output_components;
  const JDIMENSION pas = infos->output_width * static_cast<JDIMENSION>(infos->output_components);
  JSAMPARRAY ligne = (*infos->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(infos), JPOOL_IMAGE, pas, 1);
  while (infos->output_scanline < infos->output_height) jpeg_read_scanlines(infos, ligne, 1);
  jpeg_finish_decompress(infos);
  jpeg_destroy_decompress(infos);
  return TIssueJpeg::Decodee;
}

struct TEncodageJpeg {
  const unsigned char* Pixels;
  int Largeur;
  int Hauteur;
  int Composantes;
  int Qualite;
  bool Progressive;
  TErreurJpeg Erreur;
  jpeg_compress_struct Infos;
  unsigned char* Sortie;
  unsigned long TailleSortie;
};

bool EncoderJpegC(TEncodageJpeg* AEtat) {
  j_compress_ptr infos = &AEtat->Infos;
  InitialiserErreurJpeg(AEtat->Erreur);
  infos->err = &AEtat->Erreur.Mgr;
  AEtat->Sortie = nullptr;
  AEtat->TailleSortie = 0;
  if (setjmp(AEtat->Erreur.Retour) != 0) {
    jpeg_destroy_compress(infos);
    return false;
  }
  jpeg_create_compress(infos);
  jpeg_mem_dest(infos, &AEtat->Sortie, &AEtat->TailleSortie);
  infos->image_width = static_cast<JDIMENSION>(AEtat->Largeur);
  infos->image_height = static_cast<JDIMENSION>(AEtat->Hauteur);
  infos->input_components = AEtat->Composantes;
  infos->in_color_space = AEtat->Composantes == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(infos);
  jpeg_set_quality(infos, AEtat->Qualite, TRUE);
  if (AEtat->Progressive) jpeg_simple_progression(infos);
  jpeg_start_compress(infos, TRUE);
  const size_t pas = static_cast<size_t>(AEtat->Largeur) * static_cast<size_t>(AEtat->Composantes);
  while (infos->next_scanline < infos->image_height) {
    JSAMPROW ligne = const_cast<JSAMPROW>(AEtat->Pixels + infos->next_scanline * pas);
    jpeg_write_scanlines(infos, &ligne, 1);
  }
  jpeg_finish_compress(infos);
  jpeg_destroy_compress(infos);
  return true;
}

// ---- the C++ side

[[noreturn]] void LeverImageJpeg(const Chaine& ARaison) {
  throw EImageJpeg(Format(LoadResString(rsImageJpegIllisible), {ARaison}));
}

}  // namespace

TInfosImageJpeg VerifierImageJpeg(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) LeverImageJpeg(LoadResString(rsImageJpegVide));
  if (ATaille > cTailleMaxImageJpeg)
    LeverImageJpeg(Format(LoadResString(rsImageJpegTropLongue),
                          {static_cast<int64_t>(ATaille), static_cast<int64_t>(cTailleMaxImageJpeg)}));
  // Large and not to be copied: the decoder's state stays off the stack.
  auto* etat = static_cast<TDecodageJpeg*>(std::calloc(1, sizeof(TDecodageJpeg)));
  if (etat == nullptr) throw EOutOfMemory(LoadResString(rsMemoireFluxInsuffisante));
  etat->Octets = AOctets;
  etat->Taille = static_cast<unsigned long>(ATaille);
  const TIssueJpeg issue = DecoderJpegC(etat);
  const TInfosImageJpeg resultat = etat->Resultat;
  const Chaine message = DepuisUtf8(etat->Erreur.Message);
  std::free(etat);
  switch (issue) {
    case TIssueJpeg::Decodee:
      return resultat;
    case TIssueJpeg::ErreurJpeg:
      LeverImageJpeg(message);
    case TIssueJpeg::TropDeScans:
      LeverImageJpeg(Format(LoadResString(rsImageJpegTropDeScans), {static_cast<int64_t>(cScansMaxImageJpeg)}));
    case TIssueJpeg::TropDeMemoire:
      LeverImageJpeg(Format(LoadResString(rsImageJpegTropDeMemoire),
                            {static_cast<int64_t>(resultat.Largeur), static_cast<int64_t>(resultat.Hauteur),
                             static_cast<int64_t>(cMemoireMaxImageJpeg)}));
    case TIssueJpeg::TropGrande:
      break;
  }
  LeverImageJpeg(Format(LoadResString(rsImageJpegTropGrande),
                        {static_cast<int64_t>(resultat.Largeur), static_cast<int64_t>(resultat.Hauteur),
                         static_cast<int64_t>(cCoteMaxImageJpeg), static_cast<int64_t>(cPixelsMaxImageJpeg)}));
}

std::vector<uint8_t> EncoderImageJpeg(int32_t ALargeur, int32_t AHauteur, int32_t AComposantes,
                                      const std::vector<uint8_t>& APixels, int32_t AQualite, bool AProgressive) {
  if (ALargeur < 1 || AHauteur < 1 || ALargeur > cCoteMaxImageJpeg || AHauteur > cCoteMaxImageJpeg ||
      (AComposantes != 1 && AComposantes != 3) ||
      APixels.size() != static_cast<size_t>(ALargeur) * static_cast<size_t>(AHauteur) * static_cast<size_t>(AComposantes))
    LeverImageJpeg(LoadResString(rsImageJpegPixelsIncorrects));
  auto* etat = static_cast<TEncodageJpeg*>(std::calloc(1, sizeof(TEncodageJpeg)));
  if (etat == nullptr) throw EOutOfMemory(LoadResString(rsMemoireFluxInsuffisante));
  etat->Pixels = APixels.data();
  etat->Largeur = ALargeur;
  etat->Hauteur = AHauteur;
  etat->Composantes = AComposantes;
  etat->Qualite = AQualite;
  etat->Progressive = AProgressive;
  const bool encodee = EncoderJpegC(etat);
  std::vector<uint8_t> octets;
  if (encodee) octets.assign(etat->Sortie, etat->Sortie + etat->TailleSortie);
  const Chaine message = DepuisUtf8(etat->Erreur.Message);
  // jpeg_mem_dest's buffer is libjpeg's, taken with malloc.
  std::free(etat->Sortie);
  std::free(etat);
  if (!encodee) LeverImageJpeg(message);
  return octets;
}
