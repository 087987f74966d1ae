#include "Sayline/Cloud/ResponseModel.h"

#include <nlohmann/json.hpp>

namespace sayline {

std::optional<ResponseModel> ResponseModel::decode(std::string_view json) {
  if (!nlohmann::json::accept(json)) return std::nullopt;
  return ResponseModel{};
}

}  // namespace sayline
