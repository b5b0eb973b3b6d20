#include "shell/CmdLine.h"

#include "platform/ArgumentsProcessus.h"

int32_t TCmdLine::FParamCount = -1;

namespace {
const Chaine kFinArguments = u"--";
}

int32_t TCmdLine::ParamCount() {
  if (FParamCount < 0) {
    const std::vector<Chaine>& arguments = ArgumentsProcessus();
    int32_t compte = arguments.empty() ? 0 : static_cast<int32_t>(arguments.size()) - 1;
    for (int32_t i = 1; i < static_cast<int32_t>(arguments.size()); ++i) {
      if (arguments[i] == kFinArguments) {
        compte = i - 1;
        break;
      }
    }
    FParamCount = compte;
  }
  return FParamCount;
}

Chaine TCmdLine::ParamStr(int32_t APosition) {
  const std::vector<Chaine>& arguments = ArgumentsProcessus();
  if (APosition < 0 || APosition > ParamCount() || APosition >= static_cast<int32_t>(arguments.size())) return {};
  return arguments[APosition];
}

bool TCmdLine::IemeParametreEst(int32_t APosition, const Chaine& ANomSwitch) {
  const Chaine argument = ParamStr(APosition);
  if (argument.size() != ANomSwitch.size() + 1) return false;
  if (argument[0] != u'-' && argument[0] != u'/') return false;
  return ChaineVue(argument).substr(1) == ANomSwitch;
}

bool TCmdLine::ValeurParam(const Chaine& ANomSwitch, Chaine& AValeur) {
  for (int32_t i = 0; i <= ParamCount(); ++i) {
    if (IemeParametreEst(i, ANomSwitch)) {
      AValeur = ParamStr(i + 1);
      return true;
    }
  }
  return false;
}

std::vector<Chaine> TCmdLine::ParamsDbg() {
  const std::vector<Chaine>& arguments = ArgumentsProcessus();
  const size_t debut = static_cast<size_t>(ParamCount()) + 1;
  if (debut >= arguments.size()) return {};
  return std::vector<Chaine>(arguments.begin() + static_cast<std::ptrdiff_t>(debut) + 1, arguments.end());
}

void TCmdLine::DefinirArguments(std::vector<Chaine> AArguments) {
  DefinirArgumentsProcessus(std::move(AArguments));
  FParamCount = -1;
}
