#pragma once
// The HTTP configuration tool ("CONFIG_HTTP") when the windows are open:
// the skin manager registered first, then its window
// (TFicheConfigHttpSkinnee) with the caption and the URL prefix to reserve
// given on the command line; closing the window ends the program. Without
// windows the tool is the terminal's (TApplicationConfigHttp). Main thread.
#include <memory>

#include "shell/ApplicationMorvane.h"

class TFicheConfigHttpSkinnee;

class TApplicationConfigHttpFenetree : public TApplicationMorvane {
  MK_CLASSE(TApplicationConfigHttpFenetree);

 public:
  TApplicationConfigHttpFenetree(const Chaine& ACaption, const Chaine& AUrl);
  ~TApplicationConfigHttpFenetree() override;

  void Demarrer() override;
  void Arreter() override;

 private:
  Chaine FCaption;
  Chaine FUrl;
  std::unique_ptr<TFicheConfigHttpSkinnee> FFiche;
  bool FSkinEnregistre = false;
};
